#include "shell/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool carregaTraducoesQt(QCoreApplication& app) {
    auto* traducao = new QTranslator(&app);
    // qtbase holds every text the widgets show; "qt_pt_BR" would only add
    // the modules this program does not use.
    const bool carregada = traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!carregada) {
        delete traducao;
        return false;
    }
    QCoreApplication::installTranslator(traducao);
    return true;
}
