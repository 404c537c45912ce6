#include "ScreenCatalog.h"

#include "TDTM.h"
#include "config/TFConfiguracao.h"
#include "export/TFConsulta.h"

ScreenCatalog ScreenCatalog::standard() {
    ScreenCatalog c;
    c.configuracao = [](QWidget* parent) { return new TFConfiguracao(parent); };
    c.consulta = [](QWidget* parent) { return new TFConsulta(TDTM::instance(), boleto::Clock::system(), parent); };
    return c;
}
