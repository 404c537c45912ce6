#pragma once

#include <memory>
#include <string_view>

#include "BancoTeste.h"
#include "EntradaJson.h"
#include "SaidaJson.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/VerificacaoRemessa.h"

namespace cobrantex::cli::teste {

// Reads untrusted bytes as a run file the ways the tool does: the
// settings, then every title built into a remittance check and a boleto.
// Returns true when the whole run was accepted. A refusal (ErroEntrada,
// EBoleto) is an accepted outcome; anything else (another exception, a
// crash, an out-of-range read under the sanitizers) is a fault and escapes.
// The test bank must be registered (RegistroBancoTeste) by the caller.
inline bool LerExecucaoNaoConfiavel(std::string_view bytes) {
    boleto::FixedClock hoje(*boleto::Date::fromYmd(2026, 12, 14));
    boleto::TBoleto boleto;
    boleto.setRelogio(hoje);
    try {
        LeitorExecucao leitor(bytes, "fuzz.json");
        leitor.CarregarConfiguracao(boleto);
        boleto::VerificacaoRemessa verificacao(boleto, leitor.NumeroRemessa().value_or(1));
        EscritorJson json([](std::string_view) {});
        AbrirBoletos(json, boleto);
        leitor.ParaCadaTitulo(
            boleto,
            [&](std::unique_ptr<boleto::TTitulo> t, int indice) {
                verificacao.Verificar(*t, indice);
                try {
                    EscreverBoleto(json, boleto, *t);
                } catch (const boleto::EBoleto&) {
                }
            },
            [&](int indice, const std::string& mensagem) { verificacao.Anotar(indice, {}, mensagem); });
        FecharBoletos(json);
        return verificacao.Concluir().empty();
    } catch (const ErroEntrada&) {
        return false;
    } catch (const boleto::EBoleto&) {
        return false;
    }
}

}  // namespace cobrantex::cli::teste
