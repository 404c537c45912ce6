// Banestes remittances, CNAB 400: the bank's reference remittance rebuilt
// from its own titles (every position the same but the three where the
// reference leaves a value out), a fuller run against its golden file with
// the key positions asserted, the emission codes of every choice of the
// collection screen, protest against instructions, and the refusals, each
// before anything is written: CNAB 240, values that do not fit their fields.
#include <gtest/gtest.h>

#include <filesystem>

#include "BancoReal.h"
#include "BanestesCenario.h"
#include "ConferenciasTeste.h"
#include "RemessaTeste.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace banestes_teste;

namespace {

using banco_teste::conferirFormato;
using banco_teste::esperarRecusa;

// The ten titles of the reference remittance: numbers 1000 to 1009, due on
// consecutive days from 20/10/2015, R$ 1.000,00 plus one real per title, a
// discount of one real per title, the same payer, a message on the first.
void titulosDaReferencia(Cenario& c) {
    for (int i = 0; i < 10; ++i) {
        TTitulo& t =
            c.titulo(std::to_string(1000 + i), dia(2015, 10, 20).addDays(i), Money::fromCents(100'000 + 100 * i));
        t.setSeuNumero(i == 0 ? "" : std::to_string(i));
        t.setAceite(atNao);
        t.setDataDocumento(dia(2015, 12, 13));
        t.setDataDesconto(dia(2015, 12, 13));
        t.setValorDesconto(Money::fromCents(100 * i));
        TSacado& s = t.Sacado();
        s.setNomeSacado("Fabio F S");
        s.setLogradouro("Rua Qualquer Lugar S/N");
        s.setNumero("2 A");
        s.setBairro("Centro");
        s.setCEP("55555-333");
        s.setCidade("Sao Paulo");
        s.setUF("SP");
        if (i == 0) t.Mensagem().push_back("Mensagem a ser impressa...");
    }
}

// The reference writes "1" as the guarantor's kind with no guarantor (93),
// "00" as the movement of a registration (109-110) and "00000" "01" as the
// emission (143-149), a pair no choice of issuer gives, and its beneficiary's
// CNPJ (4-17) fails the check digits, so ours has another; every other
// position of every line is the same as ours. Its lines end in LF alone.
TEST(BanestesRemessa400, ReferenciaDoBanco) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const std::vector<std::string> referencia = banco_teste::linhasDe(
        lerArquivo((banco_teste::pastaArquivosReais() / "021-cnab400-remessa-impactro-Remessa_Banestes.txt").string()));
    ASSERT_EQ(referencia.size(), 12u);

    Cenario c;
    titulosDaReferencia(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    ASSERT_EQ(a.linhas.size(), referencia.size());
    EXPECT_EQ(a.linhas.front(), referencia.front()) << "cabeçalho";
    EXPECT_EQ(a.linhas.back(), referencia.back()) << "trailer";
    for (std::size_t i = 1; i + 1 < a.linhas.size(); ++i) {
        SCOPED_TRACE("linha " + std::to_string(i + 1));
        std::string nossa = a.linhas[i], dela = referencia[i];
        EXPECT_EQ(campo(nossa, 4, 14), "11222333000181");
        EXPECT_EQ(campo(dela, 4, 14), "12345678000112");
        EXPECT_EQ(campo(nossa, 93, 1), "0") << "sem sacador avalista";
        EXPECT_EQ(campo(dela, 93, 1), "1");
        EXPECT_EQ(campo(nossa, 109, 2), "01") << "registro";
        EXPECT_EQ(campo(nossa, 143, 7), "0050101") << "cliente emite";
        for (auto [posicao, tamanho] : {std::pair{4, 14}, {93, 1}, {109, 2}, {143, 7}}) {
            nossa.replace(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(tamanho),
                          static_cast<std::size_t>(tamanho), '#');
            dela.replace(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(tamanho),
                         static_cast<std::size_t>(tamanho), '#');
        }
        EXPECT_EQ(nossa, dela);
    }
}

// A run with what the reference lacks: a guarantor, a fine, a protest, daily
// interest and the other amounts, an instruction pair, a write-off, a payer of
// another kind, punctuated documents and CEP.
void preencherRodada(Cenario& c) {
    TTitulo& completo = c.titulo("42", dia(2027, 1, 15), reais("1500.75"));
    completo.setNumeroDocumento("NF1234/01");
    completo.setSeuNumero("NF1234-01");
    completo.setDataDocumento(dia(2016, 4, 20));
    completo.setAceite(atSim);
    completo.setValorMoraJuros(reais("0.50"));
    completo.setValorDesconto(reais("15.00"));
    completo.setDataDesconto(dia(2027, 1, 10));
    completo.setValorIOF(reais("1.25"));
    completo.setValorAbatimento(reais("3.00"));
    completo.setPercentualMulta(reais("2.5"));
    completo.setDataProtesto(dia(2027, 1, 20));
    completo.Mensagem().push_back("Não receber após 30 dias");
    completo.Mensagem().push_back("Segunda linha fica no boleto");
    TSacado& s = completo.Sacado();
    s.setPessoa(pJuridica);
    s.setNomeSacado("Padaria São João Ltda");
    s.setCNPJCPF("12.345.678/0001-95");
    s.setLogradouro("Rua das Acácias");
    s.setNumero("120");
    s.setBairro("Centro");
    s.setCEP("29.100-000");
    s.setCidade("Vila Velha");
    s.setUF("ES");
    s.SacadoAvalista().setPessoa(pFisica);
    s.SacadoAvalista().setCNPJCPF("529.982.247-25");
    s.setAvalista("João da Silva");

    TTitulo& instrucoes = c.titulo("43", dia(2027, 2, 1), reais("10"));
    instrucoes.setNumeroDocumento("REC-43");
    instrucoes.setAceite(atNao);
    instrucoes.setInstrucao1("2");
    instrucoes.setInstrucao2("3");
    instrucoes.setCodigoMoraJuros(cjTaxaMensal);
    instrucoes.setValorMoraJuros(reais("2"));
    instrucoes.Sacado().setNomeSacado("Maria Souza");
    instrucoes.Sacado().setLogradouro("Avenida Paulista");

    TTitulo& baixa = c.titulo("44", dia(2027, 3, 1), reais("250"));
    baixa.setNumeroDocumento("DUP-44");
    baixa.OcorrenciaOriginal().setTipo(toRemessaBaixar);
    baixa.Sacado().setPessoa(pOutras);
    baixa.Sacado().setCNPJCPF("11.444.777/0001-61");
    baixa.Sacado().setNomeSacado("Associação de Moradores");
}

TEST(BanestesRemessa400, RodadaCompleta) {
    Cenario c;
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    banco_teste::conferirGolden(a.bytes, dados("remessa-400.rem"));
    ASSERT_EQ(a.linhas.size(), 5u) << "cabeçalho, três títulos, trailer";
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 46), "01REMESSA01COBRANCA       00006573315" + std::string(9, ' '))
        << "a conta sem o primeiro dígito, e o seu dígito";
    EXPECT_EQ(campo(h, 47, 30), "TESTE QUALQUER LTDA" + std::string(11, ' '));
    EXPECT_EQ(campo(h, 77, 24), "021BANESTES       230416");
    EXPECT_EQ(campo(h, 101, 294), std::string(294, ' '));

    const std::string& d = a.linhas[1];
    EXPECT_EQ(campo(d, 1, 37),
              "10211222333000181"
              "00006573315" +
                  std::string(9, ' '));
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01" + std::string(16, ' '));
    EXPECT_EQ(campo(d, 63, 10), "0000004260") << "nosso número e os dois dígitos";
    EXPECT_EQ(campo(d, 73, 10), "1000000250") << "multa de 2,50%";
    EXPECT_EQ(campo(d, 83, 10), std::string(6, ' ') + "0000");
    EXPECT_EQ(campo(d, 93, 15), "100052998224725") << "avalista pessoa física, CPF à direita";
    EXPECT_EQ(campo(d, 108, 3), "101") << "carteira 1, registro";
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    EXPECT_EQ(campo(d, 121, 29),
              "150127"
              "000"
              "0000150075"
              "021"
              "0050101");
    EXPECT_EQ(campo(d, 150, 7), "A200416");
    EXPECT_EQ(campo(d, 157, 4), "P605") << "protesto 5 dias depois do vencimento";
    EXPECT_EQ(campo(d, 161, 13), "0000000000050") << "juros por dia";
    EXPECT_EQ(campo(d, 174, 6), "100127");
    EXPECT_EQ(campo(d, 180, 39),
              "0000000001500"
              "0000000000125"
              "0000000000300");
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(19, ' '));
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS, 120" +
                  std::string(20, ' '))
        << "logradouro e número separados; só a-z em maiúsculas";
    EXPECT_EQ(campo(d, 315, 37), "CENTRO      29100000VILA VELHA     ES") << "CEP só com dígitos";
    EXPECT_EQ(campo(d, 352, 43), "N\xE3O RECEBER AP\xF3S 30 DIAS" + std::string(16, ' ') + "000")
        << "só a primeira linha da mensagem";

    const std::string& i = a.linhas[2];
    EXPECT_EQ(campo(i, 63, 20),
              "0000004340"
              "0000000000");
    EXPECT_EQ(campo(i, 93, 15), std::string(15, '0')) << "sem avalista";
    EXPECT_EQ(campo(i, 150, 24),
              "N000000"
              "0203"
              "1"
              "000000000200")
        << "instruções 02 e 03, juros de taxa";
    EXPECT_EQ(campo(i, 174, 6), "000000") << "sem data de desconto";
    EXPECT_EQ(campo(i, 275, 40), "AVENIDA PAULISTA" + std::string(24, ' ')) << "sem número";
    EXPECT_EQ(campo(i, 352, 40), std::string(40, ' '));

    const std::string& b = a.linhas[3];
    EXPECT_EQ(campo(b, 109, 2), "02") << "baixa";
    EXPECT_EQ(campo(b, 219, 16), "9911444777000161") << "sacado de outro tipo";

    EXPECT_EQ(a.linhas[4], "9" + std::string(393, ' ') + "000005");
}

// Positions 143-149 for every issuer the collection screen can choose, and
// the bank's pre-printed form, which the bank issues.
TEST(BanestesRemessa400, EmissaoPorRespEmissao) {
    for (const auto& [responsavel, esperado] : {std::pair{tbCliEmite, "0050101"},
                                                {tbBancoNaoReemite, "0050101"},
                                                {tbBancoEmite, "0000021"},
                                                {tbBancoReemite, "0000021"},
                                                {tbBancoPreEmite, "0000021"}}) {
        Cenario c;
        c.boleto.Cedente().setResponEmissao(responsavel);
        c.titulo("1", dia(2027, 1, 15), reais("150"));
        const Arquivo a = gerar(c);
        conferirFormato(a, 400);
        EXPECT_EQ(campo(a.linhas[1], 143, 7), esperado) << static_cast<int>(responsavel);
    }
    // A title the bank numbers itself goes with zeros in place of the number
    // and its digits.
    Cenario c;
    c.boleto.Cedente().setResponEmissao(tbBancoEmite);
    TTitulo& t = c.titulo("", dia(2027, 1, 15), reais("150"));
    ASSERT_TRUE(t.NossoNumero().empty());
    EXPECT_EQ(campo(gerar(c).linhas[1], 63, 10), std::string(10, '0'));
}

// Positions 157-160: the protest's days after the due date, or the two
// instructions; the beneficiary's kind and document at 2-17 (a CPF zero-filled
// on the left, as every number of the record).
TEST(BanestesRemessa400, ProtestoInstrucoesEInscricao) {
    struct Caso {
        Date protesto;
        const char* instrucao1;
        const char* instrucao2;
        const char* esperado;
    };
    const Date semData;
    for (const Caso& caso : {Caso{dia(2027, 1, 16), "", "", "P601"}, Caso{dia(2027, 4, 24), "", "", "P699"},
                             Caso{semData, "", "", "0000"}, Caso{semData, "9", "", "0900"},
                             Caso{semData, " 06 ", "10", "0610"}, Caso{dia(2027, 1, 16), "06", "10", "P601"}}) {
        Cenario c;
        TTitulo& t = c.titulo("1", dia(2027, 1, 15), reais("150"));
        t.setDataProtesto(caso.protesto);
        t.setInstrucao1(caso.instrucao1);
        t.setInstrucao2(caso.instrucao2);
        EXPECT_EQ(campo(gerar(c).linhas[1], 157, 4), caso.esperado) << caso.instrucao1 << caso.instrucao2;
    }

    Cenario c;
    c.boleto.Cedente().setTipoInscricao(pFisica);
    c.boleto.Cedente().setCNPJCPF("529.982.247-25");
    c.titulo("1", dia(2027, 1, 15), reais("150"));
    EXPECT_EQ(campo(gerar(c).linhas[1], 2, 16), "0100052998224725");
}

// Refusals name the title and the field and write nothing: a layout the bank
// does not take, a fine in reais where the bank takes a percentage, a protest
// of more than 99 days, a wallet or an instruction that does not fit, an
// account the header cannot carry.
TEST(BanestesRemessa400, RecusasAntesDeEscrever) {
    {
        Cenario c(c240);
        c.titulo("1", dia(2027, 1, 15), reais("150"));
        esperarRecusa(c.boleto,
                      "Layout CNAB240 não suportado pelo banco Banestes: o banco recebe remessa só em CNAB400");
    }
    struct Caso {
        void (*mudar)(TTitulo&);
        const char* trecho;
    };
    const Caso casos[] = {
        {[](TTitulo& t) {
             t.setPercentualMulta(reais("5"));
             t.setMultaValorFixo(true);
         },
         "PercentualMulta: o Banestes recebe a multa em percentual"},
        {[](TTitulo& t) { t.setDataProtesto(dia(2027, 4, 25)); }, "Dias de protesto"},
        {[](TTitulo& t) { t.setCarteira("11"); }, "Carteira"},
        {[](TTitulo& t) { t.setInstrucao1("123"); }, "Instrucao1"},
        {[](TTitulo& t) { t.setInstrucao2("AB"); }, "Instrucao2"},
    };
    for (const Caso& caso : casos) {
        Cenario c;
        TTitulo& t = c.titulo("1", dia(2027, 1, 15), reais("150"));
        t.setNumeroDocumento("DOC-R");
        caso.mudar(t);
        esperarRecusa(c.boleto, "DOC-R");
        esperarRecusa(c.boleto, caso.trecho);
    }
    Cenario c;
    c.boleto.Cedente().setConta("98765432109");
    c.boleto.Cedente().setContaDigito("12");
    c.titulo("1", dia(2027, 1, 15), reais("150"));
    esperarRecusa(c.boleto, "Cedente.Conta");
}

}  // namespace
