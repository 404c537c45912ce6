#pragma once

#include <functional>

class QDialog;
class QWidget;

// Which screen each command of the main window opens. A command whose
// opener is empty stays disabled. ScreenCatalog.cpp is the one place where a
// new screen is wired in: assign its opener there.
struct ScreenCatalog {
    // A modal screen: created on each request with the main window as
    // parent, run with exec(), deleted when it closes.
    using Modal = std::function<QDialog*(QWidget* parent)>;
    // A window: the factoring export (modeless, one at a time) or a report
    // (a child window inside the main window, a new one on each request).
    using Window = std::function<QWidget*(QWidget* parent)>;

    Modal cadSacado;         // toolbar "Sacado": TFCadSacado
    Modal cadBancos;         // toolbar "Banco": TFCadBancos
    Modal cadTitulo;         // toolbar "Títulos": TFCadTitulo
    Window consulta;         // "Gerar Arquivos para o Quorel": TFConsulta
    Modal concDuplicatas;    // "Gerar Remessa e Boletos": TfrmConcDuplicatas
    Window relStatusSacado;  // "Status do Sacado": payer status report
    Window relTitulos;       // report menu "Títulos": titles report
    Modal configuracao;      // toolbar "Configurações": TFConfiguracao

    // The screens this build has.
    static ScreenCatalog standard();
};
