#pragma once

#include <string>

#include "SantanderCenario.h"

// The small remittance run of the Santander tests, in the order a clerk's
// batch may mix them: a registration with everything (interest, a discount
// with the kind the screen leaves unset, fine, protest, the screen's "00"
// instructions, guarantor, a message of three lines, punctuated documents and
// CEPs), a registration with the minimum data and wallet typed as its CNAB 400
// code, a write-off and a due-date change (segment P only in CNAB 240), and a
// last registration with a message of seven lines.
namespace santander_teste {

inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    TTitulo& completo = c.titulo("101", "1234", dia(2027, 1, 15), reais("1500.75"));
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
    completo.setDataAbatimento(dia(2026, 12, 20));
    completo.setPercentualMulta(reais("2"));
    completo.setDataMulta(dia(2027, 1, 16));
    completo.setTipoDiasProtesto(diCorridos);
    completo.setDiasDeProtesto(5);
    completo.setInstrucao1("00");
    completo.setInstrucao2("00");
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
    completo.Mensagem() = {"Não receber após 30 dias", "Referente ao pedido 4411", "Obrigado pela preferência"};

    TTitulo& minimo = c.titulo("5", "2", dia(2027, 2, 1), reais("10"));
    minimo.Sacado().setPessoa(pFisica);
    minimo.Sacado().setNomeSacado("Maria Souza");
    minimo.Sacado().setCNPJCPF("529.982.247-25");
    minimo.Sacado().setCEP("01310-100");

    TTitulo& baixa = c.titulo("101", "777", dia(2027, 3, 1), reais("250"));
    baixa.setNumeroDocumento("DUP-77");
    baixa.setEspecieDoc("NP");
    baixa.OcorrenciaOriginal().setTipo(toRemessaBaixar);

    TTitulo& vencimento = c.titulo("101", "778", dia(2027, 4, 1), reais("99.90"));
    vencimento.setNumeroDocumento("DUP-78");
    vencimento.OcorrenciaOriginal().setTipo(toRemessaAlterarVencimento);

    TTitulo& mensagens = c.titulo("102", "9999999", dia(2027, 5, 3), reais("42"));
    mensagens.setNumeroDocumento("REC-9");
    mensagens.setEspecieDoc("RC");
    mensagens.Sacado().setPessoa(pOutras);
    mensagens.Sacado().setNomeSacado("Associação de Moradores");
    mensagens.Sacado().setCNPJCPF("11.444.777/0001-61");
    mensagens.Mensagem() = {"linha 1", "linha 2", "linha 3", "linha 4", "linha 5", "linha 6", "linha 7"};
}

}  // namespace santander_teste
