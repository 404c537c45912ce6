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
#include "boleto/banks/BancoBanestes.h"

// An engine set up for Banestes with the beneficiary of the bank's reference
// remittance (shared/fixtures/peer-returns/021): account 657331 (stored as
// 00000657331) with digit 5, modality 4, agency 123, and a fixed clock, so
// every test starts from the same known state. The CNPJ is 11.222.333/0001-81:
// the reference's 12.345.678/0001-12 fails its check digits.
namespace banestes_teste {

using banco_teste::Arquivo;
using banco_teste::campo;
using banco_teste::dia;
using banco_teste::lerArquivo;
using banco_teste::reais;

// A file of this folder's fixtures (tests/banks/data/021).
#ifndef BANESTES_DADOS
#define BANESTES_DADOS BANCO_DADOS
#endif

inline std::string dados(const std::string& nome) {
    return std::string(BANESTES_DADOS) + "/" + nome;
}

struct Cenario {
    explicit Cenario(boleto::TLayoutRemessa layout = boleto::c400) {
        boleto.setRelogio(relogio);
        boleto.setLayoutRemessa(layout);
        boleto.Banco().setTipoCobranca(boleto::cobBanestes);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("Teste Qualquer Ltda");
        c.setAgencia("123");
        c.setConta("657331");
        c.setContaDigito("5");
        c.setModalidade("4");
    }

    boleto::TBancoBanestes& banestes() { return dynamic_cast<boleto::TBancoBanestes&>(boleto.Banco().BancoClass()); }

    // A title with wallet 1, number, due date and value, and a payer with the
    // CPF every registered title needs; the rest default.
    boleto::TTitulo& titulo(const std::string& nossoNumero, boleto::Date vencimento, boleto::Money valor) {
        boleto::TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("1");
        t.setNossoNumero(nossoNumero);
        t.setVencimento(vencimento);
        t.setValorDocumento(valor);
        t.Sacado().setPessoa(boleto::pFisica);
        t.Sacado().setCNPJCPF("922.719.724-93");
        return t;
    }

    boleto::FixedClock relogio{dia(2016, 4, 23), 10 * 3600 + 30 * 60 + 15};
    boleto::TBoleto boleto;
};

inline Arquivo gerar(Cenario& c, int numeroRemessa = 7) {
    return banco_teste::gerarRemessa(c.boleto, numeroRemessa);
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

}  // namespace banestes_teste
