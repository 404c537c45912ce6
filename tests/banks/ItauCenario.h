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
#include "boleto/banks/BancoItau.h"

// An engine set up for Itaú with the beneficiary of the Part's worked
// examples (agency 0057, account 12345-7) and a fixed clock, so every test
// starts from the same known state.
namespace itau_teste {

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A file of this folder's fixtures (tests/banks/data/341).
#ifndef ITAU_DADOS
#define ITAU_DADOS BANCO_DADOS
#endif

inline std::string dados(const std::string& nome) {
    return std::string(ITAU_DADOS) + "/" + nome;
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
        boleto.Banco().setTipoCobranca(boleto::cobItau);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("COBRANTEX COMERCIO LTDA");
        c.setAgencia("0057");
        c.setConta("12345");
        c.setContaDigito("7");
    }

    boleto::TBancoItau& itau() { return dynamic_cast<boleto::TBancoItau&>(boleto.Banco().BancoClass()); }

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

}  // namespace itau_teste
