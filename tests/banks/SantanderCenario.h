#pragma once

#include <sstream>
#include <string>

#include "ArquivosTeste.h"
#include "boleto/Date.h"
#include "boleto/EBoleto.h"
#include "boleto/Money.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/banks/BancoSantander.h"

// An engine set up for Santander with one beneficiary (agency 3163-2,
// account 13002862-5, beneficiary code 7401949, modality 101) and a fixed
// clock, so every test starts from the same known state.
namespace santander_teste {

using banco_teste::Arquivo;
using banco_teste::campo;
using banco_teste::dia;
using banco_teste::lerArquivo;
using banco_teste::reais;

// A file of this folder's fixtures (tests/banks/data/033).
#ifndef SANTANDER_DADOS
#define SANTANDER_DADOS BANCO_DADOS
#endif

inline std::string dados(const std::string& nome) {
    return std::string(SANTANDER_DADOS) + "/" + nome;
}

// The transmission codes the bank gives this beneficiary: 20 digits for
// CNAB 400, 15 for CNAB 240.
inline constexpr const char* kTransmissao400 = "31630740194901300286";
inline constexpr const char* kTransmissao240 = "316300007401949";

struct Cenario {
    explicit Cenario(boleto::TLayoutRemessa layout = boleto::c400) {
        boleto.setRelogio(relogio);
        boleto.setLayoutRemessa(layout);
        boleto.Banco().setTipoCobranca(boleto::cobSantander);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("COBRANTEX COMERCIO LTDA");
        c.setAgencia("3163");
        c.setAgenciaDigito("2");
        c.setConta("13002862");
        c.setContaDigito("5");
        c.setCodigoCedente("7401949");
        c.setModalidade("101");
        c.setCodigoTransmissao(layout == boleto::c240 ? kTransmissao240 : kTransmissao400);
        c.setTipoCarteira(boleto::tctRegistrada);
    }

    boleto::TBancoSantander& santander() { return dynamic_cast<boleto::TBancoSantander&>(boleto.Banco().BancoClass()); }

    // A title with wallet, number, due date and value, and a payer with the
    // CPF every registered title needs; the rest default.
    boleto::TTitulo& titulo(const std::string& carteira, const std::string& nossoNumero, boleto::Date vencimento,
                            boleto::Money valor) {
        boleto::TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(nossoNumero);
        t.setVencimento(vencimento);
        t.setValorDocumento(valor);
        t.Sacado().setCNPJCPF("529.982.247-25");
        return t;
    }

    boleto::FixedClock relogio{dia(2026, 12, 14), 10 * 3600 + 30 * 60 + 15};
    boleto::TBoleto boleto;
};

inline Arquivo gerar(Cenario& c, int numeroRemessa = 7) {
    return banco_teste::gerarRemessa(c.boleto, numeroRemessa);
}

// The message of the remittance's refusal; nothing may have been written.
inline std::string recusa(Cenario& c) {
    std::ostringstream saida;
    try {
        c.boleto.GerarRemessaStream(1, saida);
    } catch (const boleto::EBoleto& e) {
        return saida.str().empty() ? e.what() : "(escreveu antes de recusar)";
    }
    return "(aceita)";
}

}  // namespace santander_teste
