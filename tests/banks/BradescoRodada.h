#pragma once

#include "BradescoCenario.h"
#include "RemessaTeste.h"

// The small remittance run of the Bradesco tests: a title with everything
// (interest, discount, abatement, fine, protest, guarantor, punctuated
// documents and CEPs, a message of three lines), a title with the minimum
// data (nosso-número digit "P"), a title with a fixed fine, a discount
// without a date, a write-off after 30 days and a one-line message (digit
// 0), and a write-off command (digit 8).
namespace bradesco_teste {

inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    TTitulo& completo = c.titulo("09", "1", dia(2027, 1, 15), reais("1500.75"));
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
    completo.setValorDescontoAntDia(reais("0.10"));
    completo.setValorAbatimento(reais("5.25"));
    completo.setPercentualMulta(reais("2"));
    completo.setDataMulta(dia(2027, 1, 16));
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

    TTitulo& minimo = c.titulo("09", "2", dia(2027, 2, 1), reais("10"));
    minimo.setCarteiraEnvio(tceBanco);
    minimo.setNumeroDocumento("2");

    TTitulo& multaFixa = c.titulo("09", "7", dia(2027, 3, 1), reais("150"));
    multaFixa.setCarteiraEnvio(tceCedente);
    multaFixa.setNumeroDocumento("DUP-77");
    multaFixa.setDataDocumento(dia(2026, 12, 14));
    multaFixa.setEspecieDoc("NP");
    multaFixa.setValorDesconto(reais("5"));
    multaFixa.setPercentualMulta(reais("3"));
    multaFixa.setMultaValorFixo(true);
    multaFixa.setDataBaixa(dia(2027, 3, 31));
    multaFixa.Sacado().setPessoa(pJuridica);
    multaFixa.Sacado().setNomeSacado("Comércio Irmãos Reis");
    multaFixa.Sacado().setCNPJCPF("11.444.777/0001-61");
    multaFixa.Sacado().setCEP("01310-100");
    multaFixa.Sacado().setCidade("São Paulo");
    multaFixa.Sacado().setUF("SP");
    multaFixa.Mensagem() = {"Pagável em qualquer banco"};

    TTitulo& baixa = c.titulo("09", "3", dia(2027, 4, 1), reais("250"));
    baixa.setNumeroDocumento("DUP-80");
    baixa.OcorrenciaOriginal().setTipo(toRemessaBaixar);
}

using banco_teste::Arquivo;
using banco_teste::campo;

inline Arquivo gerar(Cenario& c, int numeroRemessa = 7) {
    return banco_teste::gerar(c.boleto, numeroRemessa);
}

}  // namespace bradesco_teste
