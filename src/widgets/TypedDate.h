#pragma once

#include <QDate>
#include <QString>

// A date as a clerk types it: "15/01/2027", "15012027", "5/1/27" or
// "050127". Day, month and year come in that order, with "/", "." or "-"
// between them or none at all (then two digits each and a year of two or
// four); a two-digit year is 20aa. Nothing is guessed or adjusted: a day the
// month does not have is refused, never moved to the month's last day.
struct TypedDate {
    // Invalid when `problem` says why the text is no date (or when the text
    // is empty, which is no problem: the field is simply empty).
    QDate date;
    // Why the text is no date, in a clerk's words, without the field's name:
    // "31/02/2027 não existe (02/2027 tem 28 dias)."
    QString problem;

    static TypedDate read(const QString& text);

    // Years a date field takes: older or later ones are typing mistakes.
    static constexpr int kFirstYear = 1900;
    static constexpr int kLastYear = 2099;
};
