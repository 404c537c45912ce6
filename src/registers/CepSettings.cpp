/*
 * Sets the CEP lookup service from ServicoCEP() and, for each of the four web services, replaces
 * its base URL with the "Hambiente" setting read by LerIni when that setting is not blank.
 */
#include "CepSettings.h"

#include <QUrl>

#include "app/Ufuncoes.h"
#include "registers/TCEP.h"

namespace CepSettings {

void applyTo(TCEP& cep) {
    cep.setWebService(ServicoCEP());
    const std::pair<WebServiceCep, const char*> keys[] = {{WebServiceCep::wsCorreios, "UrlWsCorreios"},
                                                          {WebServiceCep::wsRepublicaVirtual, "UrlWsRepublicaVirtual"},
                                                          {WebServiceCep::wsCepLivre, "UrlWsCepLivre"},
                                                          {WebServiceCep::wsViaCep, "UrlWsViaCep"}};
    for (const auto& [service, key] : keys) {
        const QString url = LerIni(QStringLiteral("Hambiente"), QString::fromLatin1(key)).trimmed();
        // A missing or all-space setting leaves that service's URL as the TCEP object already has
        // it.
        if (!url.isEmpty()) cep.setUrlBase(service, QUrl(url));
    }
}

}  // namespace CepSettings
