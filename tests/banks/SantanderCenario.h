#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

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

inline std::string lerArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A file of this folder's fixtures (tests/banks/data/033).
#ifndef SANTANDER_DADOS
#define SANTANDER_DADOS BANCO_DADOS
#endif

inline std::string dados(const std::string& nome) {
    return std::string(SANTANDER_DADOS) + "/" + nome;
}

inline boleto::Date dia(int ano, int mes, int d) {
    return *boleto::Date::fromYmd(ano, mes, d);
}

inline boleto::Money reais(const char* texto) {
    return *boleto::Money::parse(texto);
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

    // A title with wallet, number, due date and value; the rest default.
    boleto::TTitulo& titulo(const std::string& carteira, const std::string& nossoNumero, boleto::Date vencimento,
                            boleto::Money valor) {
        boleto::TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira(carteira);
        t.setNossoNumero(nossoNumero);
        t.setVencimento(vencimento);
        t.setValorDocumento(valor);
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

inline Arquivo gerar(Cenario& c, int numeroRemessa = 7) {
    std::ostringstream saida;
    c.boleto.GerarRemessaStream(numeroRemessa, saida);
    Arquivo a{saida.str(), {}};
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = a.bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2)
        a.linhas.push_back(a.bytes.substr(inicio, fim - inicio));
    return a;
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

// 1-based, inclusive positions, as in the bank's manual.
inline std::string campo(const std::string& linha, int posicao, int tamanho) {
    return linha.substr(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(tamanho));
}

}  // namespace santander_teste
