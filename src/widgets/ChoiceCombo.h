#pragma once

#include <QString>

class CodeChoices;
class QComboBox;

// A drop-down over a code list: the words go into the combo's text, the
// codes into its item data.
namespace ChoiceCombo {

// Fills a combo with the words; an editable combo keeps accepting typed text.
void fill(QComboBox* combo, const CodeChoices& list);
// Selects the entry of a stored code; with no such entry an editable combo
// shows the code itself and a closed list shows no selection.
void select(QComboBox* combo, const QString& stored);
// The stored code of the combo's entry, or the typed text of an editable
// combo whose text matches no entry.
QString storedOf(const QComboBox* combo);

}  // namespace ChoiceCombo
