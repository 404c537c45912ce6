/*
 * Moves codes between a combo and a Choice list: fill writes the words as item text and the codes
 * as item data, select and storedOf convert one value in each direction, and shownFor gives grids
 * the word without needing a combo.
 */
#include "CodeChoices.h"

#include <QComboBox>

void CodeChoices::fill(QComboBox* combo) const {
    combo->clear();
    for (const Choice& choice : choices_) combo->addItem(choice.shown, choice.stored);
    // Starts with nothing selected, so the combo shows blank until select is called.
    combo->setCurrentIndex(-1);
}

void CodeChoices::select(QComboBox* combo, const QString& stored) {
    const int index = combo->findData(stored);
    combo->setCurrentIndex(index);
    // findData gives -1 for an unknown code, which clears a closed list's selection.
    if (index < 0 && combo->isEditable()) combo->setEditText(stored);
}

QString CodeChoices::storedOf(const QComboBox* combo) {
    const int index = combo->currentIndex();
    if (combo->isEditable()) {
        // A typed text that happens to be an entry's word stores that entry's code.
        const int typed = combo->findText(combo->currentText());
        if (typed >= 0) return combo->itemData(typed).toString();
        return combo->currentText().trimmed();
    }
    // A closed list with nothing selected stores an empty string.
    return index >= 0 ? combo->itemData(index).toString() : QString();
}

QString CodeChoices::shownFor(const QString& stored) const {
    for (const Choice& choice : choices_)
        if (choice.stored == stored) return choice.shown;
    return stored;
}
