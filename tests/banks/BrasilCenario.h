#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/Date.h"
#include "boleto/Money.h"
#include "boleto/TBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TCedente.h"
#include "boleto/TTitulo.h"
#include "boleto/banks/BancoBrasil.h"

// An engine set up for Banco do Brasil with a known beneficiary (agency
// 1234-5, account 123456-7) and agreement, and a fixed clock, so every test
// starts from the same state.
namespace bb_teste {

#ifndef BB_DADOS
#define BB_DADOS BANCO_DADOS
#endif

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A file of this bank's test data (tests/banks/data/001).
inline std::string dados(const std::string& nome) {
    return std::string(BB_DADOS) + "/" + nome;
}

inline boleto::Date dia(int ano, int mes, int d) {
    return *boleto::Date::fromYmd(ano, mes, d);
}

inline boleto::Money reais(const char* texto) {
    return *boleto::Money::parse(texto);
}

struct Cenario {
    explicit Cenario(const std::string& convenio = "1234567", boleto::TLayoutRemessa layout = boleto::c400) {
        boleto.setRelogio(relogio);
        boleto.setLayoutRemessa(layout);
        boleto.Banco().setTipoCobranca(boleto::cobBancoDoBrasil);
        boleto::TCedente& c = boleto.Cedente();
        c.setTipoInscricao(boleto::pJuridica);
        c.setCNPJCPF("11222333000181");
        c.setNome("Cobrantex Comércio Ltda");
        c.setAgencia("1234");
        c.setAgenciaDigito("5");
        c.setConta("123456");
        c.setContaDigito("7");
        c.setConvenio(convenio);
        c.setModalidade("019");
    }

    boleto::TBancoBrasil& bb() { return dynamic_cast<boleto::TBancoBrasil&>(boleto.Banco().BancoClass()); }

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

// The remittance bytes and their lines (split at CR LF).
struct Arquivo {
    std::string bytes;
    std::vector<std::string> linhas;
};

inline Arquivo gerar(boleto::TBoleto& b, int numeroRemessa = 7) {
    std::ostringstream saida;
    b.GerarRemessaStream(numeroRemessa, saida);
    Arquivo a{saida.str(), {}};
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = a.bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        a.linhas.push_back(a.bytes.substr(inicio, fim - inicio));
    return a;
}

// 1-based, inclusive positions, as in the bank's manual.
inline std::string campo(const std::string& linha, int posicao, int tamanho) {
    return linha.substr(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(tamanho));
}

}  // namespace bb_teste
