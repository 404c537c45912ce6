#pragma once

#include <QList>
#include <QString>

class QComboBox;

// A choice list that shows words and stores codes ("Ativo" -> "A"). The
// words go into the combo's text, the codes into its item data, so the
// screens and the grids read the same table.
class CodeChoices {
public:
    struct Choice {
        QString shown;
        QString stored;
    };

    CodeChoices(std::initializer_list<Choice> choices) : choices_(choices) {}

    // Fills a combo with the words; an editable combo keeps accepting typed text.
    void fill(QComboBox* combo) const;
    // Selects the entry of a stored code; with no such entry an editable combo
    // shows the code itself and a closed list shows no selection.
    static void select(QComboBox* combo, const QString& stored);
    // The stored code of the combo's entry, or the typed text of an editable
    // combo whose text matches no entry.
    static QString storedOf(const QComboBox* combo);

    // The word for a stored code; an unknown code is shown as it is.
    QString shownFor(const QString& stored) const;

    const QList<Choice>& choices() const { return choices_; }

private:
    QList<Choice> choices_;
};
