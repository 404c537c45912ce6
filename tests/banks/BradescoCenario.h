#pragma once

#include <string>

#include "ArquivosTeste.h"
#include "boleto/Date.h"
#include "boleto/Money.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/banks/BancoBradesco.h"

// An engine set up for Bradesco with the beneficiary of the worked examples
// (agency 1234-0, account 0012345-6, company code 4540691) and a fixed
// clock, so every test starts from the same known state.
namespace bradesco_teste {

using banco_teste::dia;
using banco_teste::lerArquivo;
using banco_teste::reais;

// A file of this bank's fixtures (tests/banks/data/237).
inline std::string dados(const std::string& nome) {
    return std::string(BANCO_DADOS) + "/" + nome;
}

struct Cenario {
    explicit Cenario(boleto::TLayoutRemessa layout = boleto::c400) {
        boleto.setRelogio(relogio);
        boleto.setLayoutRemessa(layout);
        boleto.Banco().setTipoCobranca(boleto::cobBradesco);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("COBRANTEX COMERCIO LTDA");
        c.setAgencia("1234");
        c.setAgenciaDigito("0");
        c.setConta("12345");
        c.setContaDigito("6");
        c.setCodigoCedente("4540691");
        c.setConvenio("4540691");
        c.setResponEmissao(boleto::tbCliEmite);
    }

    boleto::TBancoBradesco& bradesco() { return dynamic_cast<boleto::TBancoBradesco&>(boleto.Banco().BancoClass()); }

    // A title with wallet, number, due date and value, and a payer with a
    // valid CPF; the rest default.
    boleto::TTitulo& titulo(const std::string& carteira, const std::string& nossoNumero, boleto::Date vencimento,
                            boleto::Money valor) {
        boleto::TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(nossoNumero);
        t.setVencimento(vencimento);
        t.setValorDocumento(valor);
        t.Sacado().setPessoa(boleto::pFisica);
        t.Sacado().setNomeSacado("Maria Souza");
        t.Sacado().setCNPJCPF("52998224725");
        return t;
    }

    boleto::FixedClock relogio{dia(2026, 12, 14), 10 * 3600 + 30 * 60 + 15};
    boleto::TBoleto boleto;
};

}  // namespace bradesco_teste
