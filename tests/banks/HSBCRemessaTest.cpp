// HSBC remittances, CNAB 400: the fixture run against its golden file, the
// key positions of every record asserted one by one, the file format
// (lengths, Windows-1252, CR LF), the fine field in each form the
// instructions take, the emission flag for every choice of the collection
// screen, and the refusals, each before anything is written: CNR titles,
// wallets of no scheme, values that do not fit, and CNAB 240.
#include <gtest/gtest.h>

#include <filesystem>

#include "ConferenciasTeste.h"
#include "HSBCRodada.h"
#include "boleto/Texto.h"
#include "boleto/VerificacaoRemessa.h"

using namespace boleto;
using namespace hsbc_teste;

namespace {

using banco_teste::conferirFormato;

bool contem(const std::string& texto, const std::string& trecho) {
    return texto.find(trecho) != std::string::npos;
}

// ---------------------------------------------------------------- CNAB 400

TEST(HSBCRemessa400, RodadaCompleta) {
    Cenario c(c400);
    preencherRodada(c);
    const Arquivo a = gerar(c);
    conferirFormato(a, 400);
    banco_teste::conferirGolden(a.bytes, dados("remessa-400.rem"));
    ASSERT_EQ(a.linhas.size(), 7u) << "cabeçalho, cinco títulos, trailer";
    for (std::size_t i = 0; i < a.linhas.size(); ++i)
        EXPECT_EQ(campo(a.linhas[i], 395, 6), NumeroComZeros(static_cast<int>(i) + 1, 6)) << "linha " << i + 1;

    const std::string& h = a.linhas[0];
    EXPECT_EQ(campo(h, 1, 26), "01REMESSA01COBRANCA       ");
    EXPECT_EQ(campo(h, 27, 20), "001235501234567890  ") << "agência, 55, agência, conta e dígito";
    EXPECT_EQ(campo(h, 47, 30), "COBRANTEX COM\xE9RCIO LTDA" + std::string(7, ' ')) << "só a-z em maiúsculas";
    EXPECT_EQ(campo(h, 77, 18), "399HSBC           ");
    EXPECT_EQ(campo(h, 95, 6), "141226");
    EXPECT_EQ(campo(h, 101, 17), "01600BPI  LANCV08");
    EXPECT_EQ(campo(h, 118, 277), std::string(277, ' ')) << "sem número de remessa";

    const std::string& d = a.linhas[1];
    EXPECT_EQ(campo(d, 1, 37), "10211222333000181001235501234567890  ");
    EXPECT_EQ(campo(d, 38, 25), "NF1234-01" + std::string(16, ' '));
    EXPECT_EQ(campo(d, 63, 11), "12345000427") << "número CSB: convênio, nosso número e dígito";
    EXPECT_EQ(campo(d, 74, 34),
              "100127"
              "00000001500"
              "100127"
              "00000001500");
    EXPECT_EQ(campo(d, 108, 3), "101") << "carteira 1, registro";
    EXPECT_EQ(campo(d, 111, 10), "NF1234/01 ");
    EXPECT_EQ(campo(d, 121, 6), "150127");
    EXPECT_EQ(campo(d, 127, 13), "0000000150075");
    EXPECT_EQ(campo(d, 140, 17),
              "39900000"
              "01N141226");
    EXPECT_EQ(campo(d, 157, 4), "2200");
    EXPECT_EQ(campo(d, 161, 13), "0000000000050");
    EXPECT_EQ(campo(d, 174, 19),
              "100127"
              "0000000001500");
    EXPECT_EQ(campo(d, 193, 13), "0000000000125");
    EXPECT_EQ(campo(d, 206, 13),
              "0000003002"
              "003")
        << "2% de 1.500,75 = 30,015 (par: 30,02), 3 dias";
    EXPECT_EQ(campo(d, 219, 16), "0212345678000195") << "documento do sacado só com dígitos";
    EXPECT_EQ(campo(d, 235, 40), "PADARIA S\xE3O JO\xE3O LTDA" + std::string(19, ' '));
    EXPECT_EQ(campo(d, 275, 40),
              "RUA DAS AC\xE1"
              "CIAS 120 LOJA 2" +
                  std::string(14, ' '))
        << "logradouro, número e complemento separados por espaço";
    EXPECT_EQ(campo(d, 315, 37), "CENTRO      29100000VILA VELHA     ES") << "CEP só com dígitos, 5 + 3";
    EXPECT_EQ(campo(d, 352, 39), "JO\xE3O DA SILVA AVALISTA" + std::string(17, ' '));
    EXPECT_EQ(campo(d, 391, 4), " 059") << "cedente emite, 5 dias de protesto";

    const std::string& prefixo = a.linhas[2];
    EXPECT_EQ(campo(prefixo, 63, 11), "12345000435") << "prefixo 12345 e sequência 00043";
    EXPECT_EQ(campo(prefixo, 74, 34), "000000" + std::string(11, '0') + "000000" + std::string(11, '0'));
    EXPECT_EQ(campo(prefixo, 148, 13), "DMN0000000000") << "espécie padrão como veio; sem data nem instruções";
    EXPECT_EQ(campo(prefixo, 206, 29), std::string(13, '0') + "0100052998224725");
    EXPECT_EQ(campo(prefixo, 327, 8), "01310100");
    EXPECT_EQ(campo(prefixo, 391, 4), "   9") << "sem protesto: dois espaços";

    const std::string& baixa = a.linhas[3];
    EXPECT_EQ(campo(baixa, 63, 11), "12345000443");
    EXPECT_EQ(campo(baixa, 108, 3), "102") << "baixa";
    EXPECT_EQ(campo(baixa, 148, 2), "02") << "NP";

    const std::string& abatimento = a.linhas[4];
    EXPECT_EQ(campo(abatimento, 109, 2), "04");
    EXPECT_EQ(campo(abatimento, 206, 13), "0000000001000") << "o abatimento no lugar da multa";

    const std::string& multa = a.linhas[5];
    EXPECT_EQ(campo(multa, 148, 2), "DM") << "espécie fora da tabela, como veio";
    EXPECT_EQ(campo(multa, 206, 13), "0000000300000") << "2% de 150,00 na instrução 24";
    EXPECT_EQ(campo(multa, 219, 16), "9911444777000161") << "sacado de outro tipo";

    EXPECT_EQ(a.linhas[6], "9" + std::string(393, ' ') + "000007");
}

// The fine field (206-218) in each form the first instruction gives it, and
// the cases where it stays zeros. The fine's date is DataMoraJuros, else the
// day after the due date (15/01/2027).
TEST(HSBCRemessa400, CampoDaMultaPorInstrucao) {
    struct Caso {
        const char* instrucao;
        const char* percentual;
        Date dataMora;
        bool valorFixo;
        TTipoOcorrencia movimento;
        const char* esperado;
    };
    const Date semData;
    const Caso casos[] = {
        {"15", "2", dia(2027, 1, 18), false, toRemessaRegistrar, "1801270200   "},
        {"16", "2.5", semData, false, toRemessaRegistrar, "1601270250   "},
        {"22", "2", dia(2027, 1, 18), false, toRemessaRegistrar, "0000000300003"},
        {"22", "2", semData, false, toRemessaRegistrar, "0000000300001"},
        {"22", "5", dia(2027, 1, 25), true, toRemessaRegistrar, "0000000500010"},
        {"24", "2", dia(2027, 1, 18), false, toRemessaRegistrar, "0000000300000"},
        {"73", "2.5", dia(2027, 1, 18), false, toRemessaRegistrar, "      0250003"},
        {"74", "10", semData, false, toRemessaRegistrar, "      1000001"},
        {"02", "2", semData, false, toRemessaRegistrar, "0000000000000"},
        {"22", "0", semData, false, toRemessaRegistrar, "0000000000000"},
        {"24", "2", semData, false, toRemessaCancelarAbatimento, "0000000300000"},
    };
    for (const Caso& caso : casos) {
        Cenario c(c400);
        TTitulo& t = c.titulo("CSB", "1", dia(2027, 1, 15), reais("150"));
        t.setInstrucao1(caso.instrucao);
        t.setPercentualMulta(reais(caso.percentual));
        t.setMultaValorFixo(caso.valorFixo);
        t.setDataMoraJuros(caso.dataMora);
        t.OcorrenciaOriginal().setTipo(caso.movimento);
        EXPECT_EQ(campo(gerar(c).linhas[1], 206, 13), caso.esperado) << caso.instrucao << " " << caso.percentual;
    }
    // A fixed fine where the instruction takes a percentage, and a fine that
    // would start before the due date, are refused naming the title.
    Cenario c(c400);
    TTitulo& t = c.titulo("CSB", "1", dia(2027, 1, 15), reais("150"));
    t.setNumeroDocumento("DOC-M");
    t.setInstrucao1("15");
    t.setPercentualMulta(reais("2"));
    t.setMultaValorFixo(true);
    std::string erro = recusa(c);
    EXPECT_TRUE(contem(erro, "Título DOC-M") && contem(erro, "percentual")) << erro;
    t.setMultaValorFixo(false);
    t.setInstrucao1("22");
    t.setDataMoraJuros(dia(2027, 1, 10));
    erro = recusa(c);
    EXPECT_TRUE(contem(erro, "Título DOC-M") && contem(erro, "antes do vencimento")) << erro;
}

// Position 391: "S" when the bank issues the boleto, whatever the screen's
// choice of bank issue; a space when the company does.
TEST(HSBCRemessa400, EmissaoPorRespEmissao) {
    for (const auto& [responsavel, esperado] : {std::pair{tbCliEmite, " "},
                                                {tbBancoEmite, "S"},
                                                {tbBancoReemite, "S"},
                                                {tbBancoNaoReemite, "S"},
                                                {tbBancoPreEmite, "S"}}) {
        Cenario c(c400);
        c.boleto.Cedente().setResponEmissao(responsavel);
        c.titulo("CSB", "1", dia(2027, 1, 15), reais("150"));
        const Arquivo a = gerar(c);
        conferirFormato(a, 400);
        EXPECT_EQ(campo(a.linhas[1], 391, 1), esperado) << static_cast<int>(responsavel);
    }
    // A title the bank numbers itself goes with zeros in place of the CSB
    // number.
    Cenario c(c400);
    c.boleto.Cedente().setResponEmissao(tbBancoEmite);
    TTitulo& t = c.boleto.CriarTituloNaLista();
    t.setCarteira("CSB");
    t.setVencimento(dia(2027, 1, 15));
    t.setValorDocumento(reais("150"));
    t.Sacado().setPessoa(pFisica);
    t.Sacado().setCNPJCPF("529.982.247-25");
    EXPECT_EQ(campo(gerar(c).linhas[1], 63, 11), std::string(11, '0'));
}

// Document kinds of positions 148-149.
TEST(HSBCRemessa400, EspecieDoDocumento) {
    for (const auto& [especie, esperado] : {std::pair{"DP", "01"},
                                            {"NP", "02"},
                                            {"NS", "03"},
                                            {"RC", "05"},
                                            {"DS", "10"},
                                            {"SD", "08"},
                                            {"CE", "09"},
                                            {"PD", "98"},
                                            {"ND", "ND"},
                                            {"", "  "}}) {
        Cenario c(c400);
        c.titulo("CSB", "1", dia(2027, 1, 15), reais("150")).setEspecieDoc(especie);
        EXPECT_EQ(campo(gerar(c).linhas[1], 148, 2), esperado) << especie;
    }
}

// Remittances that cannot go to the bank stop before anything is written and
// name the title: a CNR title (collection without registration), a wallet of
// no scheme, a kind longer than its field, a protest beyond 99 days, an
// instruction that is not a number, a CSB number without its agreement.
TEST(HSBCRemessa400, TitulosRecusados) {
    struct Caso {
        const char* carteira;
        const char* nossoNumero;
        void (*mudar)(Cenario&, TTitulo&);
        const char* trecho;
    };
    const Caso casos[] = {
        {"CNR", "1", [](Cenario&, TTitulo&) {}, "Carteira CNR"},
        {"2", "1", [](Cenario&, TTitulo&) {}, "Carteira CNR"},
        {"3", "1", [](Cenario&, TTitulo&) {}, "Carteira Inválida"},
        {"CSB", "1", [](Cenario&, TTitulo& t) { t.setEspecieDoc("DMI"); }, "Espécie de documento"},
        {"CSB", "1", [](Cenario&, TTitulo& t) { t.setDataProtesto(dia(2027, 5, 15)); }, "Dias de protesto"},
        {"CSB", "1", [](Cenario&, TTitulo& t) { t.setInstrucao1("A1"); }, "Instrucao1"},
        {"CSB", "1", [](Cenario& c, TTitulo&) { c.boleto.Cedente().setConvenio(""); }, "convênio"},
    };
    for (const Caso& caso : casos) {
        Cenario c(c400);
        c.titulo("CSB", "9", dia(2027, 1, 15), reais("150")).setNumeroDocumento("DOC-1");
        TTitulo& t = c.titulo(caso.carteira, caso.nossoNumero, dia(2027, 1, 15), reais("150"));
        t.setNumeroDocumento("DOC-2");
        caso.mudar(c, t);
        const std::string erro = recusa(c);
        EXPECT_TRUE(contem(erro, "Título DOC-")) << erro;
        EXPECT_TRUE(contem(erro, caso.trecho)) << erro;
    }
}

// The writer does not change the titles it writes.
TEST(HSBCRemessa400, TitulosNaoSaoAlterados) {
    Cenario c(c400);
    preencherRodada(c);
    const TTitulo& t = c.boleto.ListadeBoletos()[0];
    const std::string antes = t.NossoNumero() + t.Carteira() + t.EspecieDoc() + t.Instrucao1() + t.Instrucao2();
    gerar(c);
    EXPECT_EQ(t.NossoNumero() + t.Carteira() + t.EspecieDoc() + t.Instrucao1() + t.Instrucao2(), antes);
}

// The movement codes and their reverse, which the collection screen uses to
// read its "Comando" column.
TEST(HSBCRemessa400, CodigosDeMovimento) {
    Cenario c(c400);
    TBanco& banco = c.boleto.Banco();
    const std::pair<TTipoOcorrencia, const char*> movimentos[] = {
        {toRemessaRegistrar, "01"},
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaAlterarNumeroControle, "08"},
        {toRemessaProtestar, "09"},
        {toRemessaCancelarInstrucaoProtestoBaixa, "18"},
        {toRemessaCancelarInstrucaoProtesto, "19"},
        {toRemessaOutrasOcorrencias, "31"},
    };
    for (const auto& [tipo, codigo] : movimentos) {
        EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(tipo), codigo);
        EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(static_cast<int>(*InteiroDe(codigo))), tipo) << codigo;
        c.boleto.ListadeBoletos().Clear();
        c.titulo("CSB", "1", dia(2027, 1, 15), reais("150")).OcorrenciaOriginal().setTipo(tipo);
        EXPECT_EQ(campo(gerar(c).linhas[1], 109, 2), codigo);
    }
    EXPECT_EQ(banco.TipoOcorrenciaToCodRemessa(toRemessaAlterarSeuNumero), "01") << "sem código: registro";
    EXPECT_EQ(banco.CodOcorrenciaToTipoRemessa(7), toRemessaRegistrar);
}

// ---------------------------------------------------------------- CNAB 240

// The bank has no CNAB 240 remittance: refused before the header, with the
// layout it does take, in memory, on disk and in the check run; never a file
// of empty lines.
TEST(HSBCRemessa240, RecusadaAntesDeEscreverQualquerCoisa) {
    const std::string mensagem = "Layout CNAB240 não suportado pelo banco HSBC: o banco recebe remessa só em CNAB400";
    Cenario c(c240);
    preencherRodada(c);
    EXPECT_EQ(recusa(c), mensagem);

    const auto pasta = std::filesystem::temp_directory_path() /
                       ("hsbc-240-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(pasta);
    c.boleto.setDirArqRemessa((pasta / "remessas").string());
    EXPECT_EQ(erroDe([&] { c.boleto.GerarRemessa(1); }), mensagem);
    EXPECT_FALSE(std::filesystem::exists(pasta)) << "nem a pasta é criada";

    const auto problemas = VerificacaoRemessa::VerificarLista(c.boleto, 1);
    ASSERT_FALSE(problemas.empty());
    EXPECT_EQ(problemas.front().mensagem, mensagem);
    EXPECT_EQ(problemas.front().indice, -1) << "é da remessa, não de um título";
}

}  // namespace
