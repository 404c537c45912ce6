#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>

#include "data/DataFolder.h"
#include "data/TDTM.h"
#include "export/GeracaoLoteQuorel.h"
#include "shell/SemJanela.h"
#include "shell/TFMenu.h"
#include "shell/TraducoesQt.h"

int main(int argc, char** argv) {
    // Help, version and scheduled jobs run before any window system starts.
    if (const std::optional<int> status = ExecutarSemJanela(argc, argv)) return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cobrantex"));
    // Dates, numbers and money are shown the Brazilian way whatever the
    // machine's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    if (!carregaTraducoesQt(app))
        qWarning(
            "Traduções do Qt para pt_BR não encontradas: os botões Yes/No e os diálogos de arquivo ficam em "
            "inglês (instale o pacote qt6-translations-l10n).");
    const QString title = QStringLiteral("Cobrantex");

    const Resultado<DataFolder::Resolution> folder =
        DataFolder::resolve(DataFolder::systemInputs(QApplication::arguments()));
    if (!folder) {
        QMessageBox::critical(nullptr, title, folder.mensagem());
        return 1;
    }
    DataFolder::setCurrent(folder->path);

    // Two programs on one data folder would hand out the same counters.
    QLockFile lock(DataFolder::filePath(QStringLiteral("Cobrantex.lock")));
    lock.setStaleLockTime(0);
    if (!lock.tryLock(200)) {
        QMessageBox::critical(nullptr, title,
                              QStringLiteral("O Cobrantex já está aberto com a pasta de dados %1.")
                                  .arg(QDir::toNativeSeparators(folder->path)));
        return 1;
    }

    TDTM dtm(folder->path);
    if (const Resultado<> opened = dtm.open(); !opened) {
        QMessageBox::critical(nullptr, title, opened.mensagem());
        return 1;
    }

    // A factoring batch a crash left between naming its file and storing it
    // is finished now, before anyone numbers the next one.
    const Resultado<QStringList> interrompidos =
        GeracaoLoteQuorel(dtm, boleto::Clock::system()).concluirInterrompidos();
    const QStringList avisos = interrompidos ? *interrompidos : QStringList{interrompidos.mensagem()};
    for (const QString& aviso : avisos) QMessageBox::warning(nullptr, title, aviso);

    TFMenu menu;
    menu.move(menu.screen()->availableGeometry().center() - menu.rect().center());
    menu.show();
    return QApplication::exec();
}
