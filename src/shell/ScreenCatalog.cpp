/*
 * Builds the standard catalog of screen factories. Each factory creates a new window on every
 * call, parented to the widget it is given. Most use the shared TDTM instance, but TFConfiguracao
 * takes none. TfrmConcDuplicatas and TFConsulta also get the system clock.
 */
#include "shell/ScreenCatalog.h"

#include "collection/TfrmConcDuplicatas.h"
#include "data/TDTM.h"
#include "export/TFConsulta.h"
#include "registers/TFCadBancos.h"
#include "registers/TFCadSacado.h"
#include "registers/TFCadTitulo.h"
#include "shell/TFConfiguracao.h"

ScreenCatalog ScreenCatalog::standard() {
    ScreenCatalog c;
    c.cadSacado = [](QWidget* parent) { return new TFCadSacado(TDTM::instance(), parent); };
    c.cadBancos = [](QWidget* parent) { return new TFCadBancos(TDTM::instance(), parent); };
    c.cadTitulo = [](QWidget* parent) { return new TFCadTitulo(TDTM::instance(), parent); };
    c.configuracao = [](QWidget* parent) { return new TFConfiguracao(parent); };
    c.concDuplicatas = [](QWidget* parent) {
        return new TfrmConcDuplicatas(TDTM::instance(), boleto::Clock::system(), parent);
    };
    c.consulta = [](QWidget* parent) { return new TFConsulta(TDTM::instance(), boleto::Clock::system(), parent); };
    return c;
}
