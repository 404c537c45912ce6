/*
 * Runs a program as a separate process without the display variables and returns its exit code and
 * its standard output and error read as UTF-8.
 */
#include "ProgramaSemJanela.h"

#include <QProcess>
#include <QProcessEnvironment>

Execucao ExecutarSemJanela(const QString& programa, const QStringList& argumentos, int limiteMs) {
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(QLatin1String(variavel));
    p.setProcessEnvironment(ambiente);
    p.start(programa, argumentos);
    // Past the limit the default Execucao, with status -1 and empty output, is returned.
    if (!p.waitForFinished(limiteMs)) return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
