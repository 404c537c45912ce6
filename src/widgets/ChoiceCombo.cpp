/*
 * Keeps a code list in a combo box, with the words as item text and the codes as item data; fill
 * loads the list with nothing selected, select shows a stored code, and storedOf reads the code
 * back.
 */
#include "widgets/ChoiceCombo.h"

#include <QComboBox>

#include "data/CodeChoices.h"

namespace ChoiceCombo {

void fill(QComboBox* combo, const CodeChoices& list) {
    combo->clear();
    for (const CodeChoices::Choice& choice : list.choices()) combo->addItem(choice.shown, choice.stored);
    combo->setCurrentIndex(-1);
}

void select(QComboBox* combo, const QString& stored) {
    const int index = combo->findData(stored);
    combo->setCurrentIndex(index);
    // findData gives -1 for an unknown code, which clears the selection; an editable combo then
    // shows the raw code as its text.
    if (index < 0 && combo->isEditable()) combo->setEditText(stored);
}

QString storedOf(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (combo->isEditable()) {
        // A typed text that happens to be an entry's word stores that entry's code.
        const int typed = combo->findText(combo->currentText());
        if (typed >= 0) return combo->itemData(typed).toString();
        return combo->currentText().trimmed();
    }
    return index >= 0 ? combo->itemData(index).toString() : QString();
}

}  // namespace ChoiceCombo
