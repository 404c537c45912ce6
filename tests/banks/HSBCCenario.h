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
#include "boleto/banks/BancoHSBC.h"

// An engine set up for HSBC with one beneficiary (agency 0123, account
// 45678-90, beneficiary code 1234567 for CNR, CSB agreement 12345) and a fixed
// clock, so every test starts from the same known state.
namespace hsbc_teste {

using banco_teste::Arquivo;
using banco_teste::campo;
using banco_teste::dia;
using banco_teste::lerArquivo;
using banco_teste::reais;

// A file of this folder's fixtures (tests/banks/data/399).
#ifndef HSBC_DADOS
#define HSBC_DADOS BANCO_DADOS
#endif

inline std::string dados(const std::string& nome) {
    return std::string(HSBC_DADOS) + "/" + nome;
}

struct Cenario {
    explicit Cenario(boleto::TLayoutRemessa layout = boleto::c400) {
        boleto.setRelogio(relogio);
        boleto.setLayoutRemessa(layout);
        boleto.Banco().setTipoCobranca(boleto::cobHSBC);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("Cobrantex Comércio Ltda");
        c.setAgencia("0123");
        c.setAgenciaDigito("0");
        c.setConta("45678");
        c.setContaDigito("90");
        c.setCodigoCedente("1234567");
        c.setConvenio("12345");
    }

    boleto::TBancoHSBC& hsbc() { return dynamic_cast<boleto::TBancoHSBC&>(boleto.Banco().BancoClass()); }

    // A title with wallet, number, due date and value, and a payer with the
    // CPF every registered title needs; the rest default.
    boleto::TTitulo& titulo(const std::string& carteira, const std::string& nossoNumero, boleto::Date vencimento,
                            boleto::Money valor) {
        boleto::TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(nossoNumero);
        t.setVencimento(vencimento);
        t.setValorDocumento(valor);
        t.Sacado().setPessoa(boleto::pFisica);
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

// The message an engine call stops with, or "(aceito)".
template <class F>
std::string erroDe(F&& chamada) {
    try {
        chamada();
    } catch (const boleto::EBoleto& e) {
        return e.what();
    }
    return "(aceito)";
}

}  // namespace hsbc_teste
