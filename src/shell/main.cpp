#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include "data/DataFolder.h"
#include "data/TDTM.h"
#include "shell/TFMenu.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cobrantex"));
    // Dates, numbers and money are shown the Brazilian way whatever the
    // machine's language.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Qt's own windows (choosing a file, printing) in Portuguese too; in
    // English when the translation is not installed.
    QTranslator traducaoQt;
    if (traducaoQt.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traducaoQt);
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

    TFMenu menu;
    menu.move(menu.screen()->availableGeometry().center() - menu.rect().center());
    menu.show();
    return QApplication::exec();
}
