#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include "BancoTeste.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"

namespace boleto::teste {

// Reads untrusted bytes as a return file the ways the application does: on
// the test bank with its beneficiary, and adopting whatever bank and
// beneficiary the file names. Returns how many readings succeeded. An
// EBoleto is an accepted outcome; anything else (another exception, a crash,
// an out-of-range read under the sanitizers) is a fault and escapes.
// The test bank must be registered (RegistroBancoTeste) by the caller.
inline int LerRetornoNaoConfiavel(std::string_view bytes) {
    int lidos = 0;
    for (const bool adotar : {false, true}) {
        TBoleto boleto;
        boleto.Banco().setTipoCobranca(kCobrancaTeste);
        boleto.Cedente().setNome("JOSE CONCEICAO LTDA");
        boleto.Cedente().setCNPJCPF("11222333000181");
        boleto.Cedente().setAgencia("1234");
        boleto.Cedente().setConta("12345");
        boleto.Cedente().setCodigoCedente("4321");
        boleto.setLeCedenteRetorno(adotar);
        std::istringstream entrada{std::string(bytes)};
        try {
            boleto.LerRetorno(&entrada);
        } catch (const EBoleto&) {
            continue;
        }
        ++lidos;
        // Everything the screen shows of each title must be computable.
        for (const auto& t : boleto.ListadeBoletos()) {
            (void)t->OcorrenciaOriginal().Descricao();
            (void)t->OcorrenciaOriginal().CodigoBanco();
            (void)t->ValorRecebido().formatBR();
        }
    }
    return lidos;
}

}  // namespace boleto::teste
