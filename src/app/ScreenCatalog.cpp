#include "ScreenCatalog.h"

#include "config/TFConfiguracao.h"

ScreenCatalog ScreenCatalog::standard() {
    ScreenCatalog c;
    c.configuracao = [](QWidget* parent) { return new TFConfiguracao(parent); };
    return c;
}
