#pragma once

#include "BrasilCenario.h"

// The small remittance run of the Banco do Brasil tests: a title with
// everything (interest, discount, rebate, fine, protest in 5 days, punctuated
// documents and CEP, a message, a guarantor, sent by e-mail), a title with
// the minimum data, and a title of wallet 11 numbered by the bank with a
// fixed fine without a date and protest in 30 days.
namespace bb_teste {

inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    c.boleto.Cedente().setResponEmissao(tbCliEmite);

    TTitulo& completo = c.titulo("17", "1", dia(2027, 1, 15), reais("1500.75"));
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
    completo.setDataProtesto(dia(2027, 1, 20));
    completo.setCarteiraEnvio(tceBancoEmail);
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
    completo.Mensagem() = {"Não receber após 30 dias", "Referente ao pedido 4411"};

    TTitulo& minimo = c.titulo("17", "2", dia(2027, 2, 1), reais("10"));
    minimo.Sacado().setPessoa(pFisica);
    minimo.Sacado().setNomeSacado("Maria Souza");
    minimo.Sacado().setCNPJCPF("52998224725");

    TTitulo& banco = c.titulo("11", "0", dia(2027, 3, 1), reais("250"));
    banco.setNumeroDocumento("DUP-77");
    banco.setSeuNumero("77");
    banco.setDataDocumento(dia(2026, 12, 14));
    banco.setEspecieDoc("NP");
    banco.setPercentualMulta(reais("3.5"));
    banco.setMultaValorFixo(true);
    banco.setDataProtesto(dia(2027, 3, 31));
    banco.Sacado().setPessoa(pJuridica);
    banco.Sacado().setNomeSacado("Comércio Irmãos Reis");
    banco.Sacado().setCNPJCPF("11.444.777/0001-61");
    banco.Sacado().setCEP("01310-100");
    banco.Sacado().setCidade("São Paulo");
    banco.Sacado().setUF("SP");
    banco.Sacado().SacadoAvalista().setPessoa(pJuridica);
    banco.Sacado().SacadoAvalista().setNomeAvalista("Fiadora Comercial Ltda");
    banco.Sacado().SacadoAvalista().setCNPJCPF("11222333000181");
}

}  // namespace bb_teste
