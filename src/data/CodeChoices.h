#pragma once

#include <QList>
#include <QString>

// A list of codes and the words shown for them ("Ativo" -> "A"). The screens'
// drop-downs (widgets/ChoiceCombo.h) and the grids and files read the same
// table, so a code is named once.
class CodeChoices {
public:
    struct Choice {
        QString shown;
        QString stored;
    };

    CodeChoices(std::initializer_list<Choice> choices) : choices_(choices) {}

    // The word for a stored code; an unknown code is shown as it is.
    QString shownFor(const QString& stored) const;

    const QList<Choice>& choices() const { return choices_; }

private:
    QList<Choice> choices_;
};
