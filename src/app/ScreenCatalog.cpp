/*
 * Fills a catalog of screen factories; each takes a parent widget and returns a newly created
 * screen under it.
 */
#include "ScreenCatalog.h"

#include "TDTM.h"
#include "config/TFConfiguracao.h"
#include "registers/TFCadBancos.h"
#include "registers/TFCadSacado.h"
#include "registers/TFCadTitulo.h"

ScreenCatalog ScreenCatalog::standard() {
    ScreenCatalog c;
    // TDTM::instance() is called when a factory runs, not while the catalog is built, so the data
    // module only has to exist before the first screen is opened.
    c.cadSacado = [](QWidget* parent) { return new TFCadSacado(TDTM::instance(), parent); };
    c.cadBancos = [](QWidget* parent) { return new TFCadBancos(TDTM::instance(), parent); };
    c.cadTitulo = [](QWidget* parent) { return new TFCadTitulo(TDTM::instance(), parent); };
    c.configuracao = [](QWidget* parent) { return new TFConfiguracao(parent); };
    return c;
}
