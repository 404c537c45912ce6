#pragma once

#include "HSBCCenario.h"

// The small remittance run of the HSBC tests, CSB titles in the order a
// clerk's batch may mix them: a registration with everything (interest, a
// discount, IOF, a fine by instruction 22 with its date, a protest, guarantor,
// punctuated documents and CEP, an address in three parts), a registration
// numbered by the collection screen from a prefix and a sequence (10 digits)
// with the minimum data, a write-off, a rebate (its amount goes where the
// fine would) and a registration with the fine of instruction 24 for a payer
// of another kind.
namespace hsbc_teste {

inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    TTitulo& completo = c.titulo("CSB", "42", dia(2027, 1, 15), reais("1500.75"));
    completo.setNumeroDocumento("NF1234/01");
    completo.setSeuNumero("NF1234-01");
    completo.setDataDocumento(dia(2026, 12, 14));
    completo.setEspecieDoc("DP");
    completo.setValorMoraJuros(reais("0.50"));
    completo.setDataMoraJuros(dia(2027, 1, 18));
    completo.setValorDesconto(reais("15.00"));
    completo.setDataDesconto(dia(2027, 1, 10));
    completo.setValorIOF(reais("1.25"));
    completo.setPercentualMulta(reais("2"));
    completo.setInstrucao1("22");
    completo.setInstrucao2("00");
    completo.setDataProtesto(dia(2027, 1, 20));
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
    s.setAvalista("João da Silva Avalista");

    TTitulo& prefixo = c.titulo("CSB", "1234500043", dia(2027, 2, 1), reais("10"));
    prefixo.setNumeroDocumento("REC-43");
    prefixo.Sacado().setNomeSacado("Maria Souza");
    prefixo.Sacado().setCEP("01310-100");

    TTitulo& baixa = c.titulo("CSB", "44", dia(2027, 3, 1), reais("250"));
    baixa.setNumeroDocumento("DUP-44");
    baixa.setEspecieDoc("NP");
    baixa.OcorrenciaOriginal().setTipo(toRemessaBaixar);

    TTitulo& abatimento = c.titulo("CSB", "45", dia(2027, 4, 1), reais("99.90"));
    abatimento.setNumeroDocumento("DUP-45");
    abatimento.setValorAbatimento(reais("10"));
    abatimento.setPercentualMulta(reais("2"));
    abatimento.setInstrucao1("24");
    abatimento.OcorrenciaOriginal().setTipo(toRemessaConcederAbatimento);

    TTitulo& multa = c.titulo("CSB", "46", dia(2027, 5, 3), reais("150"));
    multa.setNumeroDocumento("DUP-46");
    multa.setEspecieDoc("DM");
    multa.setPercentualMulta(reais("2"));
    multa.setInstrucao1("24");
    multa.Sacado().setPessoa(pOutras);
    multa.Sacado().setNomeSacado("Associação de Moradores");
    multa.Sacado().setCNPJCPF("11.444.777/0001-61");
}

}  // namespace hsbc_teste
