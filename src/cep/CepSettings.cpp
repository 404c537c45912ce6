/*
 * Reads the postal-code settings from Cobrantex.ini's "Hambiente" section and hands them to a TCEP
 * before a lookup. The settings are which service to use, and per-service base addresses that
 * replace the built-in ones.
 */
#include "cep/CepSettings.h"

#include <QUrl>

#include "cep/TCEP.h"
#include "data/CobrantexIni.h"

WebServiceCep ServicoCEP() {
    // Trimmed, so a value written with stray blanks still selects its service; "3" and any unknown
    // value fall through to wsViaCep.
    const QString value = LerIni(QStringLiteral("Hambiente"), QStringLiteral("cbWebServicesCep")).trimmed();
    if (value == QLatin1String("0")) return WebServiceCep::wsCorreios;
    if (value == QLatin1String("1")) return WebServiceCep::wsRepublicaVirtual;
    if (value == QLatin1String("2")) return WebServiceCep::wsCepLivre;
    // A new installation, or a value no version wrote: the service that is
    // still open to the public.
    return WebServiceCep::wsViaCep;
}

namespace CepSettings {

void applyTo(TCEP& cep) {
    cep.setWebService(ServicoCEP());
    const std::pair<WebServiceCep, const char*> keys[] = {{WebServiceCep::wsCorreios, "UrlWsCorreios"},
                                                          {WebServiceCep::wsRepublicaVirtual, "UrlWsRepublicaVirtual"},
                                                          {WebServiceCep::wsCepLivre, "UrlWsCepLivre"},
                                                          {WebServiceCep::wsViaCep, "UrlWsViaCep"}};
    // Every service's key is read, not only the chosen one's, so each service carries its own
    // override.
    for (const auto& [service, key] : keys) {
        const QString url = LerIni(QStringLiteral("Hambiente"), QString::fromLatin1(key)).trimmed();
        if (!url.isEmpty()) cep.setUrlBase(service, QUrl(url));
    }
}

}  // namespace CepSettings
