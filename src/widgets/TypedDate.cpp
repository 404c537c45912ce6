/*
 * Reads a clerk's date text in fixed steps: trim it, match one of two patterns, take day, month
 * and year, then check the year range, the month and the day in that order. The result carries the
 * first reason found. An empty text gives an invalid date with no problem.
 */
#include "widgets/TypedDate.h"

#include <QRegularExpression>

namespace {

// Rebuilds the typed date, zero-padded, for the messages even when it does not exist: 31, 2, 2027
// gives "31/02/2027".
QString shown(int day, int month, int year) {
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

TypedDate refused(const QString& why) {
    return {QDate(), why};
}

}  // namespace

TypedDate TypedDate::read(const QString& typed) {
    const QString text = typed.trimmed();
    if (text.isEmpty()) return {};

    // The separated form takes one or two digits for day and month, and each separator is matched
    // on its own, so "15/01-2027" is read too. The joined form needs two digits each: "15012027"
    // splits as 15, 01, 2027 and "150127" as 15, 01, 27.
    static const QRegularExpression separated(QStringLiteral(R"(^(\d{1,2})[/.\-](\d{1,2})[/.\-](\d{2}|\d{4})$)"));
    static const QRegularExpression together(QStringLiteral(R"(^(\d{2})(\d{2})(\d{2}|\d{4})$)"));
    QRegularExpressionMatch parts = separated.match(text);
    if (!parts.hasMatch()) parts = together.match(text);
    if (!parts.hasMatch())
        return refused(QStringLiteral("\"%1\" não é uma data. Digite dia, mês e ano, como 15/01/2027, 15012027 ou "
                                      "15/1/27.")
                           .arg(text));

    const int day = parts.captured(1).toInt();
    const int month = parts.captured(2).toInt();
    const QString yearText = parts.captured(3);
    // A two-digit year always falls in the 2000s ("27" gives 2027, "99" gives 2099), so it always
    // passes the range check below.
    const int year = yearText.size() == 2 ? 2000 + yearText.toInt() : yearText.toInt();

    if (year < kFirstYear || year > kLastYear)
        return refused(QStringLiteral("o ano %1 está fora dos anos aceitos (%2 a %3).")
                           .arg(yearText)
                           .arg(kFirstYear)
                           .arg(kLastYear));
    if (month < 1 || month > 12)
        return refused(QStringLiteral("%1 não existe (o mês vai de 01 a 12).").arg(shown(day, month, year)));
    // Built only after the year and month passed their checks, so this QDate is valid. For 02/2027
    // it gives 28 days, so day 31 is refused.
    const int daysInMonth = QDate(year, month, 1).daysInMonth();
    if (day < 1 || day > daysInMonth)
        return refused(QStringLiteral("%1 não existe (%2/%3 tem %4 dias).")
                           .arg(shown(day, month, year))
                           .arg(month, 2, 10, QLatin1Char('0'))
                           .arg(year)
                           .arg(daysInMonth));
    return {QDate(year, month, day), QString()};
}
