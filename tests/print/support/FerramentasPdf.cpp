/*
 * Helpers for the report tests that read output back through command-line programs. Executar waits
 * up to two minutes and reports a non-fatal test failure when the program cannot finish, exits
 * abnormally or with a non-zero code, or prints "Error" or "Warning" on standard error; in each
 * case it still returns standard output. The PDF helpers build poppler argument lists and parse
 * what they print. CodigosLidos runs zbarimg on its own, so its no-code exit status is not
 * reported as a failure.
 */
#include "FerramentasPdf.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace cobrantex::teste {

void GarantirAplicacao() {
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime. The object is never deleted and lasts until the process ends.
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char nome[] = "teste";
    static char* argv[] = {nome, nullptr};
    new QApplication(argc, argv);
}

bool ProgramaDisponivel(const QString& programa) {
    return !QStandardPaths::findExecutable(programa).isEmpty();
}

QString Executar(const QString& programa, const QStringList& argumentos) {
    QProcess processo;
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(120000)) {
        ADD_FAILURE() << "não foi possível executar " << programa.toStdString();
        return {};
    }
    // The output is still returned after this failure, so the caller's own checks can add detail.
    if (processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != 0) {
        ADD_FAILURE() << programa.toStdString() << " " << argumentos.join(' ').toStdString() << " terminou com "
                      << processo.exitCode();
    }
    // Poppler reports a malformed file on its error output even when it
    // manages to read it.
    const QString avisos = QString::fromUtf8(processo.readAllStandardError());
    if (avisos.contains(QLatin1String("Error")) || avisos.contains(QLatin1String("Warning")))
        ADD_FAILURE() << programa.toStdString() << ": " << avisos.toStdString();
    return QString::fromUtf8(processo.readAllStandardOutput());
}

QString TextoPdf(const QString& pdf, bool layout) {
    QStringList args;
    if (layout) args << QStringLiteral("-layout");
    // "-" as the output file makes pdftotext write to standard output, where Executar collects it.
    args << QStringLiteral("-enc") << QStringLiteral("UTF-8") << pdf << QStringLiteral("-");
    return Executar(QStringLiteral("pdftotext"), args);
}

int PaginasPdf(const QString& pdf) {
    const QString info = Executar(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& linha : info.split(QLatin1Char('\n')))
        if (linha.startsWith(QLatin1String("Pages:"))) return linha.mid(6).trimmed().toInt();
    return -1;
}

QStringList TamanhosPaginasPdf(const QString& pdf) {
    // With -f 1 -l 100000, pdfinfo prints a "Page N size:" line for each page. The text between
    // "size:" and " pts" is kept, e.g. "595.276 x 841.89".
    const QString info = Executar(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                              QStringLiteral("-l"), QStringLiteral("100000"), pdf});
    QStringList tamanhos;
    for (const QString& linha : info.split(QLatin1Char('\n'))) {
        if (linha.startsWith(QLatin1String("Page")) && linha.contains(QLatin1String("size:"))) {
            QString t = linha.section(QLatin1String("size:"), 1).trimmed();
            tamanhos << t.section(QLatin1String(" pts"), 0, 0);
        }
    }
    return tamanhos;
}

QStringList FontesPdf(const QString& pdf) {
    // mid(2) drops the two header lines pdffonts prints before its font rows.
    return Executar(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
}

QString PaginaPdfComoPng(const QString& pdf, int pagina, int dpi, const QString& pastaSaida) {
    const QString prefixo =
        QDir(pastaSaida).filePath(QFileInfo(pdf).completeBaseName() + QStringLiteral("-p") + QString::number(pagina));
    // -singlefile makes pdftoppm write exactly prefix + ".png", with no page suffix, so the
    // returned path names the file written.
    Executar(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                                          QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                                          QString::number(pagina), QStringLiteral("-singlefile"), pdf, prefixo});
    return prefixo + QStringLiteral(".png");
}

QStringList CodigosLidos(const QString& imagem) {
    QProcess processo;
    // Only Interleaved 2 of 5, the boleto's symbology: faster, and no other
    // decoder guesses at the bars.
    processo.start(QStringLiteral("zbarimg"),
                   {QStringLiteral("--quiet"), QStringLiteral("-Sdisable"), QStringLiteral("-Si25.enable"), imagem});
    processo.waitForFinished(60000);
    // zbarimg ends with 4 when it finds no code: that is an answer, not a failure.
    return QString::fromUtf8(processo.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace cobrantex::teste
