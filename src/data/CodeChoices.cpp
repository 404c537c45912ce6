/*
 * Finds the display word by linear search; the first matching code wins.
 */
#include "data/CodeChoices.h"

QString CodeChoices::shownFor(const QString& stored) const {
    for (const Choice& choice : choices_)
        if (choice.stored == stored) return choice.shown;
    return stored;
}
