#pragma once

#include <string>

#include "SicoobCenario.h"

// The small remittance run of the Sicoob tests, in the order a clerk's batch
// may mix them: a registration with everything (instalment 0, interest per
// day, a discount with the kind the screen leaves unset, rebate, fine,
// protest, the screen's "00" instructions, guarantor, a message of three
// lines, punctuated documents and CEPs), a registration with the minimum data
// in wallet 3, a write-off, a due-date change, and a registration with a
// monthly interest rate, negativation, a second discount, a payment limit and
// a message longer than the five pieces of segment S.
namespace sicoob_teste {

inline void preencherRodada(Cenario& c) {
    using namespace boleto;
    TTitulo& completo = c.titulo("1", "15759", dia(2027, 1, 15), reais("1500.75"));
    completo.setParcela(0);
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
    s.setCEP("89.805-052");
    s.setCidade("Chapecó");
    s.setUF("SC");
    TSacadoAvalista& a = s.SacadoAvalista();
    a.setPessoa(pFisica);
    a.setNomeAvalista("João da Silva Avalista");
    a.setCNPJCPF("123.456.789-09");
    completo.Mensagem() = {"Não receber após 30 dias", "Referente ao pedido 4411", "Obrigado pela preferência"};

    TTitulo& minimo = c.titulo("3", "2", dia(2027, 2, 1), reais("10"));
    minimo.setParcela(2);
    minimo.Sacado().setNomeSacado("Maria Souza");
    minimo.Sacado().setCEP("01310-100");

    TTitulo& baixa = c.titulo("1", "777", dia(2027, 3, 1), reais("250"));
    baixa.setNumeroDocumento("DUP-77");
    baixa.setEspecieDoc("NP");
    baixa.OcorrenciaOriginal().setTipo(toRemessaBaixar);

    TTitulo& vencimento = c.titulo("1", "778", dia(2027, 4, 1), reais("99.90"));
    vencimento.setNumeroDocumento("DUP-78");
    vencimento.OcorrenciaOriginal().setTipo(toRemessaAlterarVencimento);

    TTitulo& mensal = c.titulo("1", "9999999", dia(2027, 5, 3), reais("42"));
    mensal.setNumeroDocumento("REC-9");
    mensal.setEspecieDoc("RC");
    mensal.setValorMoraJuros(reais("2"));
    mensal.setCodigoMoraJuros(cjTaxaMensal);
    mensal.setCodigoNegativacao(cnNegativar);
    mensal.setDiasDeNegativacao(30);
    mensal.setValorDesconto2(reais("1.10"));
    mensal.setDataDesconto2(dia(2027, 4, 28));
    mensal.setTipoDesconto2(tdValorFixoAteDataInformada);
    mensal.setDataLimitePagto(dia(2027, 6, 2));
    mensal.Sacado().setPessoa(pJuridica);
    mensal.Sacado().setNomeSacado("Associação de Moradores");
    mensal.Sacado().setCNPJCPF("11.444.777/0001-61");
    mensal.Mensagem() = {"linha um com quarenta caracteres exatos..", "linha dois", std::string(150, 'x'),
                         "corte aqui"};
}

}  // namespace sicoob_teste
