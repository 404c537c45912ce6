/*
 * Fills a test scenario with three titles and writes its remittance file. preencherRodada sets
 * each title through the reference that c.titulo returns, so the setters change the title the
 * remittance later writes. The titles go in this order: the complete one, then the minimal one,
 * then the wallet-102 one. gerar only forwards the scenario's engine and a remittance number to
 * banco_teste::gerarRemessa, so preencherRodada must run first for the file to hold these titles.
 */
#pragma once

#include <string>

#include "ItauCenario.h"
#include "RemessaTeste.h"

// The small remittance run of the Itaú tests: a title with everything
// (interest, fine, discount, protest, guarantor with e-mail, a message of
// three lines, punctuated documents and CEPs), a title with the minimum data,
// and a title of wallet 102 (record "61") with a message of six lines.
namespace itau_teste {

// The three titles are created in this order (complete, minimal, wallet 102), and tests that index
// records or titles by position depend on that order.
inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    TTitulo& completo = c.titulo("109", "12345678", dia(2027, 1, 15), reais("1500.75"));
    completo.setNumeroDocumento("NF1234/01");
    completo.setSeuNumero("NF1234-01");
    completo.setDataDocumento(dia(2026, 12, 14));
    completo.setEspecieDoc("DM");
    completo.setAceite(atSim);
    completo.setValorMoraJuros(reais("0.50"));
    completo.setDataMoraJuros(dia(2027, 1, 16));
    completo.setValorDesconto(reais("15.00"));
    completo.setDataDesconto(dia(2027, 1, 10));
    completo.setValorAbatimento(reais("5.25"));
    completo.setPercentualMulta(reais("2"));
    completo.setDataMulta(dia(2027, 1, 16));
    completo.setCodigoNegativacao(cnProtestarCorrido);
    completo.setTipoDiasProtesto(diCorridos);
    completo.setDiasDeProtesto(5);
    // s and a are references into the title, so each setter below writes into the title itself,
    // not into a copy.
    TSacado& s = completo.Sacado();
    s.setPessoa(pJuridica);
    s.setNomeSacado("Padaria São João Ltda");
    s.setCNPJCPF("12.345.678/0001-95");
    s.setLogradouro("Rua das Acácias");
    s.setNumero("120");
    s.setComplemento("Loja 2");
    s.setBairro("Centro");
    s.setCEP("29.100-000");
    s.setCidade("Vila Velha");
    s.setUF("ES");
    TSacadoAvalista& a = s.SacadoAvalista();
    a.setPessoa(pFisica);
    a.setNomeAvalista("João da Silva Avalista");
    a.setCNPJCPF("123.456.789-09");
    a.setEmail("joao.avalista@exemplo.com.br");
    a.setLogradouro("Av. Brasil");
    a.setNumero("1000");
    a.setBairro("Praia");
    a.setCEP("29101-010");
    a.setCidade("Vitória");
    a.setUF("ES");
    // The brace list replaces the whole message list with these three lines.
    completo.Mensagem() = {"Não receber após 30 dias", "Referente ao pedido 4411", "Obrigado pela preferência"};

    // Beyond what c.titulo fills in, only the payer's kind, name and digits-only CPF are set;
    // every other field keeps its default.
    TTitulo& minimo = c.titulo("109", "2", dia(2027, 2, 1), reais("10"));
    minimo.Sacado().setPessoa(pFisica);
    minimo.Sacado().setNomeSacado("Maria Souza");
    minimo.Sacado().setCNPJCPF("52998224725");

    TTitulo& r61 = c.titulo("102", "777", dia(2027, 3, 1), reais("250"));
    r61.setNumeroDocumento("DUP-77");
    r61.setSeuNumero("77");
    r61.setDataDocumento(dia(2026, 12, 14));
    r61.setEspecieDoc("NP");
    r61.Sacado().setPessoa(pJuridica);
    r61.Sacado().setNomeSacado("Comércio Irmãos Reis");
    r61.Sacado().setCNPJCPF("11.444.777/0001-61");
    r61.Sacado().setCEP("01310-100");
    r61.Sacado().setCidade("São Paulo");
    r61.Sacado().setUF("SP");
    // The guarantor is reached through the payer of the same title, so it belongs to r61 alone.
    r61.Sacado().SacadoAvalista().setPessoa(pJuridica);
    r61.Sacado().SacadoAvalista().setNomeAvalista("Fiadora Ltda");
    r61.Sacado().SacadoAvalista().setCNPJCPF("11.222.333/0001-81");
    r61.Mensagem() = {"linha 1", "linha 2", "linha 3", "linha 4", "linha 5", "linha 6 fica de fora"};
}

using banco_teste::Arquivo;
using banco_teste::campo;

// The remittance number defaults to 7; pass another value to test a different file number.
inline Arquivo gerar(Cenario& c, int numeroRemessa = 7) {
    return banco_teste::gerarRemessa(c.boleto, numeroRemessa);
}

}  // namespace itau_teste
