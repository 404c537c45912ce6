#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "boleto/Date.h"
#include "boleto/Money.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/banks/BancoCaixa.h"

// An engine set up for Caixa with the beneficiary of the worked examples
// (agency 1234-0, beneficiary code 123456) and a fixed clock, so every test
// starts from the same known state.
namespace caixa_teste {

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A file of this bank's fixtures (tests/banks/data/104).
inline std::string dados(const std::string& nome) {
    return std::string(BANCO_DADOS) + "/" + nome;
}

inline boleto::Date dia(int ano, int mes, int d) {
    return *boleto::Date::fromYmd(ano, mes, d);
}

inline boleto::Money reais(const char* texto) {
    return *boleto::Money::parse(texto);
}

struct Cenario {
    explicit Cenario(boleto::TLayoutRemessa layout = boleto::c400) {
        boleto.setRelogio(relogio);
        boleto.setLayoutRemessa(layout);
        boleto.Banco().setTipoCobranca(boleto::cobCaixaEconomica);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("COBRANTEX COMERCIO LTDA");
        c.setAgencia("1234");
        c.setAgenciaDigito("0");
        c.setCodigoCedente("123456");
        // Required of every beneficiary by the engine, not written by Caixa.
        c.setConta("12345");
        c.setContaDigito("6");
        c.setResponEmissao(boleto::tbCliEmite);
    }

    boleto::TCaixaEconomica& caixa() { return dynamic_cast<boleto::TCaixaEconomica&>(boleto.Banco().BancoClass()); }

    // A title with wallet, number, due date, value and a payer CPF; the rest
    // default.
    boleto::TTitulo& titulo(const std::string& carteira, const std::string& nossoNumero, boleto::Date vencimento,
                            boleto::Money valor) {
        boleto::TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(nossoNumero);
        t.setVencimento(vencimento);
        t.setValorDocumento(valor);
        // Every registered boleto carries its payer's document.
        t.Sacado().setCNPJCPF("529.982.247-25");
        return t;
    }

    boleto::FixedClock relogio{dia(2026, 12, 14), 10 * 3600 + 30 * 60 + 15};
    boleto::TBoleto boleto;
};

}  // namespace caixa_teste
