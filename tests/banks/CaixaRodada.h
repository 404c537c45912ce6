#pragma once

#include "CaixaCenario.h"
#include "RemessaTeste.h"

// The small remittance run of the Caixa tests: a title with everything
// (interest, discount, abatement, fine, protest, guarantor, punctuated
// documents and CEPs, a message of three lines), a title with the minimum
// data sent by the bank (modality 11), and a title with a fixed fine, a
// discount without a date, a write-off after 30 days and a one-line message.
// In CNAB 240 they take 5, 3 and 4 segments.
namespace caixa_teste {

inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    TTitulo& completo = c.titulo("SR", "123", dia(2027, 1, 15), reais("1500.75"));
    completo.setCarteiraEnvio(tceCedente);
    completo.setNumeroDocumento("NF1234/01");
    completo.setSeuNumero("4411");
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
    completo.setDiasDeProtesto(5);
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
    s.setEmail("financeiro@padaria.com.br");
    TSacadoAvalista& a = s.SacadoAvalista();
    a.setPessoa(pFisica);
    a.setNomeAvalista("João da Silva Avalista");
    a.setCNPJCPF("123.456.789-09");
    completo.Mensagem() = {"Não receber após 30 dias", "Referente ao pedido 4411", "Obrigado pela preferência"};

    TTitulo& minimo = c.titulo("RG", "2", dia(2027, 2, 1), reais("10"));
    minimo.setCarteiraEnvio(tceBanco);
    minimo.setNumeroDocumento("2");
    minimo.Sacado().setPessoa(pFisica);
    minimo.Sacado().setNomeSacado("Maria Souza");
    minimo.Sacado().setCNPJCPF("52998224725");

    TTitulo& devolucao = c.titulo("SR", "777", dia(2027, 3, 1), reais("250"));
    devolucao.setCarteiraEnvio(tceCedente);
    devolucao.setNumeroDocumento("DUP-77");
    devolucao.setDataDocumento(dia(2026, 12, 14));
    devolucao.setEspecieDoc("NP");
    devolucao.setValorDesconto(reais("5"));
    devolucao.setPercentualMulta(reais("3"));
    devolucao.setMultaValorFixo(true);
    devolucao.setDataBaixa(dia(2027, 3, 31));
    devolucao.Sacado().setPessoa(pJuridica);
    devolucao.Sacado().setNomeSacado("Comércio Irmãos Reis");
    devolucao.Sacado().setCNPJCPF("11.444.777/0001-61");
    devolucao.Sacado().setCEP("01310-100");
    devolucao.Sacado().setCidade("São Paulo");
    devolucao.Sacado().setUF("SP");
    devolucao.Sacado().SacadoAvalista().setPessoa(pJuridica);
    devolucao.Sacado().SacadoAvalista().setNomeAvalista("Fiadora Ltda");
    devolucao.Sacado().SacadoAvalista().setCNPJCPF("11.222.333/0001-81");
    devolucao.Mensagem() = {"Pagável em qualquer lotérica"};
}

using banco_teste::Arquivo;
using banco_teste::campo;

inline Arquivo gerar(Cenario& c, int numeroRemessa = 7) {
    return banco_teste::gerar(c.boleto, numeroRemessa);
}

}  // namespace caixa_teste
