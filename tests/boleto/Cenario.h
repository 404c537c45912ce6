/*
 * Test helpers that build a ready engine. dia turns a year, month and day into a Date. Cenario
 * owns a registry entry for the test bank, a fixed clock and a TBoleto wired to both, with a
 * filled-in beneficiary. titulo then appends titles, each with a complete payer.
 */
#pragma once

#include <string>

#include "BancoTeste.h"
#include "boleto/TBoleto.h"

namespace boleto::teste {

// Only for dates known to exist: the optional from fromYmd is dereferenced without a check.
inline Date dia(int ano, int mes, int d) {
    return *Date::fromYmd(ano, mes, d);
}

// An engine on the test bank with a complete beneficiary and a fixed clock
// (14/12/2026 10:20:30), ready for titles.
class Cenario {
public:
    // The clock's second argument is seconds since midnight: 10*3600 + 20*60 + 30 = 37230, which
    // is 10:20:30.
    explicit Cenario(TLayoutRemessa layout = c400) : relogio(dia(2026, 12, 14), 10 * 3600 + 20 * 60 + 30) {
        boleto.setRelogio(relogio);
        boleto.Banco().setTipoCobranca(kCobrancaTeste);
        boleto.setLayoutRemessa(layout);
        TCedente& c = boleto.Cedente();
        c.setNome("José Conceição Ltda");
        c.setTipoInscricao(pJuridica);
        c.setCNPJCPF("11.222.333/0001-81");
        c.setAgencia("1234");
        c.setAgenciaDigito("5");
        c.setConta("12345");
        c.setContaDigito("6");
        c.setCodigoCedente("4321");
        c.setConvenio("998877");
    }

    // A title of R$ 150,00 due on 10/01/2027 for a payer in São Paulo.
    TTitulo& titulo(const std::string& nossoNumero = "123", const std::string& numeroDocumento = "NF100") {
        // Each call appends a new title to the engine's list and returns a reference to it. With
        // the defaults every title gets nosso número "123" and document "NF100", so tests that
        // need distinct titles pass other values.
        TTitulo& t = boleto.CriarTituloNaLista();
        t.setCarteira("109");
        t.setNossoNumero(nossoNumero);
        t.setNumeroDocumento(numeroDocumento);
        t.setSeuNumero("SEU-" + numeroDocumento);
        t.setVencimento(dia(2027, 1, 10));
        t.setDataDocumento(dia(2026, 12, 10));
        t.setValorDocumento(Money::fromCents(15000));
        TSacado& s = t.Sacado();
        s.setPessoa(pFisica);
        s.setNomeSacado("Maria da Conceição");
        s.setCNPJCPF("123.456.789-09");
        s.setLogradouro("Rua das Flores");
        s.setNumero("10");
        s.setBairro("Centro");
        s.setCidade("São Paulo");
        s.setUF("SP");
        s.setCEP("01001-000");
        return t;
    }

    // Members are built in declaration order and destroyed in reverse. The registry entry is
    // therefore built before the engine that uses the test bank and destroyed after it, and the
    // clock also outlives boleto.
    RegistroBancoTeste registro;
    FixedClock relogio;
    TBoleto boleto;
};

}  // namespace boleto::teste
