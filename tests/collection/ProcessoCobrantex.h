#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// The real program, started by a test as a scheduled job would start it: on
// a machine without a display.
struct Execucao {
    int status = -1;
    QString saida;
    QString erro;
    QJsonObject json() const { return QJsonDocument::fromJson(saida.toUtf8()).object(); }
};

inline Execucao cobrantex(const QStringList& argumentos) {
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QLatin1String(variavel));
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(COBRANTEX_BIN), argumentos);
    if (!p.waitForFinished(60000)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
