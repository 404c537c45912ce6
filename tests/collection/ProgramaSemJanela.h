#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// The real program run as a scheduled job runs it: a separate process on a
// machine without a display.
struct Execucao {
    int status = -1;  // -1 when it did not end normally in time
    QString saida;
    QString erro;
    // The standard output read as the JSON object a command prints.
    QJsonObject json() const { return QJsonDocument::fromJson(saida.toUtf8()).object(); }
};
Execucao ExecutarSemJanela(const QString& programa, const QStringList& argumentos, int limiteMs = 120000);
