/*
 * Tests how MontagemBoletos fills a boleto engine title from a remittance row, an account, the
 * company and the account configuration. The tests cover amounts, dates, messages, the payer's
 * document type, the avalista, and the cleaning of control characters. In the fixture, preparar
 * must succeed before preencher adds a title to the shared TBoleto. Separate tests cover the bank
 * registry in DefinirBanco, the instruction lists in BancosCobranca, remittance file names and
 * folders, the nosso número counter, and the observations line.
 */
#include <gtest/gtest.h>

#include "BancoTeste.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "collection/BancosCobranca.h"
#include "collection/BoletoIni.h"
#include "collection/GeracaoRemessa.h"
#include "collection/MontagemBoletos.h"
#include "collection/NumeradorNossoNumero.h"
#include "support/TestApplication.h"

using boleto::Money;

namespace {

// Interest 3, fine 2, protest days 5 and a fee of 2,50 are the inputs behind the amounts and dates
// checked in the first test.
ContaCobranca contaItau() {
    ContaCobranca c;
    c.codigo = 7;
    c.cod_banco = QStringLiteral("341");
    c.nome_banco = QStringLiteral("BANCO ITAU SA");
    c.agencia = QStringLiteral("0057");
    c.conta = QStringLiteral("12345");
    c.dc = QStringLiteral("7");
    c.carteira = QStringLiteral("109");
    c.convenio = QStringLiteral("123456");
    c.esp_doc = QStringLiteral("DM");
    c.aceite = QStringLiteral("Sim");
    c.sac_avalista = QStringLiteral("N");
    c.tipo_avalista = QStringLiteral("E");
    c.resp_emissao = QStringLiteral("4");
    c.juros = Money::fromReais(3);
    c.multa = Money::fromReais(2);
    c.dias_pro = 5;
    c.tarifa = *Money::parse("2,50");
    return c;
}

// The CNPJ has a valid check digit. The refusal test changes its last digit to get one that is not
// valid.
Parametros empresa() {
    Parametros p;
    p.codigo = 1;
    p.nome_empresa = QStringLiteral("COBRANTEX COMERCIO LTDA");
    p.cnpj_empresa = QStringLiteral("11222333000181");
    p.endereco = QStringLiteral("AVENIDA PAULISTA");
    p.numero = QStringLiteral("1000");
    p.bairro = QStringLiteral("BELA VISTA");
    p.cidade = QStringLiteral("SÃO PAULO");
    p.estado = QStringLiteral("SP");
    p.cep = QStringLiteral("01310100");
    return p;
}

// A value of 150,00, due on 2027-01-10, with an 11-digit CPF and a full payer address.
TituloRemessa linha() {
    TituloRemessa t;
    t.titulo = 15;
    t.seuNumero = QStringLiteral("15");
    t.cliente = 3;
    t.nomeCliente = QStringLiteral("ANA PAULA DE SOUZA");
    t.cpfCnpj = QStringLiteral("52998224725");
    t.endereco = QStringLiteral("RUA SETE");
    t.numero = QStringLiteral("10");
    t.bairro = QStringLiteral("CENTRO");
    t.cidade = QStringLiteral("VITÓRIA");
    t.estado = QStringLiteral("ES");
    t.cep = QStringLiteral("29015000");
    t.documento = QStringLiteral("NF1001");
    t.dataVecto = QDate(2027, 1, 10);
    t.valor = *Money::parse("150,00");
    t.temSacado = true;
    return t;
}

// One engine title filled from a row, as a remittance or a print run would.
class MontagemBoletosTest : public ::testing::Test {
protected:
    void SetUp() override { ensureTestApplication(); }

    // Builds a new MontagemBoletos on each call over the same boleto_, so titles from earlier
    // calls stay in its list. EXPECT is used rather than ASSERT because the function returns a
    // reference.
    const boleto::TTitulo& preenche(const TituloRemessa& t, FinalidadeMontagem f = FinalidadeMontagem::Remessa,
                                    const QString& nossoNumero = QStringLiteral("42")) {
        montagem_ = std::make_unique<MontagemBoletos>(boleto_, dados_, relogio_);
        const Resultado<> preparado = montagem_->preparar();
        EXPECT_TRUE(preparado) << preparado.mensagem().toStdString();
        return montagem_->preencher(t, nossoNumero, f);
    }

    // The fixed clock makes the document date always 2026-12-14.
    const boleto::FixedClock relogio_{*boleto::Date::fromYmd(2026, 12, 14)};
    boleto::TBoleto boleto_;
    // The configuration starts empty, and each test sets only the fields it needs.
    DadosCobranca dados_{contaItau(), empresa(), {}};
    std::unique_ptr<MontagemBoletos> montagem_;
};

TEST_F(MontagemBoletosTest, PreencheOTituloDaLinhaDaContaEDaEmpresa) {
    dados_.configuracao.localPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO");
    dados_.configuracao.demonstrativo = {QStringLiteral("LINHA 1"), QString(), QStringLiteral("LINHA 3")};
    TituloRemessa t = linha();
    t.observacoes = QStringLiteral("  ENTREGAR NA FILIAL\r\nAOS CUIDADOS\nDE JOSÉ\t  ");
    const boleto::TTitulo& b = preenche(t);

    EXPECT_EQ(boleto_.Banco().Numero(), 341);
    EXPECT_EQ(boleto_.Cedente().Nome(), "COBRANTEX COMERCIO LTDA");
    EXPECT_EQ(boleto_.Cedente().CNPJCPF(), "11.222.333/0001-81");
    EXPECT_EQ(boleto_.Cedente().Agencia(), "0057");
    EXPECT_EQ(boleto_.Cedente().ResponEmissao(), boleto::tbCliEmite);
    EXPECT_EQ(boleto_.LayoutRemessa(), boleto::c240);

    EXPECT_EQ(b.LocalPagamento(), "PAGÁVEL EM QUALQUER BANCO");
    EXPECT_EQ(b.NumeroDocumento(), "NF1001");
    // The nosso número 42 is zero-padded to 8 digits and the Seu Número 15 to 10.
    EXPECT_EQ(b.NossoNumero(), "00000042");
    EXPECT_EQ(b.Carteira(), "109");
    EXPECT_EQ(b.Aceite(), boleto::atSim);
    EXPECT_EQ(b.SeuNumero(), "0000000015");
    EXPECT_EQ(b.Instrucao1(), "00");
    EXPECT_EQ(b.Vencimento(), *boleto::Date::fromYmd(2027, 1, 10));
    EXPECT_EQ(b.DataDocumento(), relogio_.today());
    // The fee is collected with the title; 3% a month is a per-day amount.
    EXPECT_EQ(b.ValorDocumento(), *Money::parse("152,50"));
    // 3% a month spread over 30 days is 0,1% a day, and 152,50 × 0,001 = 0,1525.
    EXPECT_EQ(b.ValorMoraJuros(), *Money::parse("0,1525"));
    EXPECT_EQ(b.PercentualMulta(), Money::fromReais(2));
    // The protest date is the due date, 10 January, plus 5 protest days.
    EXPECT_EQ(b.DataProtesto(), *boleto::Date::fromYmd(2027, 1, 15));
    EXPECT_TRUE(b.DataDesconto().isNull());
    EXPECT_EQ(b.Sacado().Pessoa(), boleto::pFisica);
    EXPECT_EQ(b.Sacado().CNPJCPF(), "529.982.247-25");
    EXPECT_EQ(b.Sacado().NomeSacado(), "ANA PAULA DE SOUZA");
    EXPECT_TRUE(b.Sacado().Avalista().empty());

    // The standard lines, the fee, the observations on one line, the
    // demonstrative lines that are not empty.
    const boleto::TStringList esperado = {
        "Protestar em 5 dias corridos após o vencimento",
        "Cobrar juros de R$ 0,15 por dia de atraso",
        "Multa de R$ 3,05 após o vencimento.",
        "Tarifa Boleto R$ 2,50",
        "ENTREGAR NA FILIALAOS CUIDADOS DE JOSÉ",
        "LINHA 1",
        "LINHA 3",
    };
    // The fine line is 2% of 152,50, which is 3,05. In the observations, CR-LF is dropped while a
    // lone LF and the tab become spaces, which is why FILIAL and AOS run together. The empty
    // demonstrative line is skipped.
    EXPECT_EQ(b.Mensagem(), esperado);
}

TEST_F(MontagemBoletosTest, ImpressaoNaoLevaAsLinhasPadraoDoMotor) {
    // For printing, only the fee line is kept in the message.
    const boleto::TTitulo& b = preenche(linha(), FinalidadeMontagem::Impressao);
    EXPECT_EQ(b.Mensagem(), (boleto::TStringList{"Tarifa Boleto R$ 2,50"}));
}

TEST_F(MontagemBoletosTest, DocumentoDoSacadoPeloTamanho) {
    struct Caso {
        const char* guardado;
        boleto::TPessoa pessoa;
        const char* noBoleto;
    };
    // A 14-character document gives a legal entity and anything shorter a natural person. A
    // 13-digit value is cut to the CPF mask's 11 digits, and a 9-digit one fills the missing
    // places with underscores.
    for (const Caso& c : {Caso{"11444777000161", boleto::pJuridica, "11.444.777/0001-61"},
                          Caso{"52998224725", boleto::pFisica, "529.982.247-25"},
                          // 13 characters or fewer are a CPF, whatever the digits.
                          Caso{"1234567890123", boleto::pFisica, "123.456.789-01"},
                          Caso{"123456789", boleto::pFisica, "123.456.789-__"}}) {
        // Clears the shared list so each case reads back only its own title.
        boleto_.ListadeBoletos().Clear();
        TituloRemessa t = linha();
        t.cpfCnpj = QString::fromLatin1(c.guardado);
        const boleto::TTitulo& b = preenche(t);
        EXPECT_EQ(b.Sacado().Pessoa(), c.pessoa) << c.guardado;
        EXPECT_EQ(b.Sacado().CNPJCPF(), c.noBoleto) << c.guardado;
    }
}

TEST_F(MontagemBoletosTest, AvalistaPelaConta) {
    // With the avalista set to E, the company's name, CNPJ and number are used, and the city is
    // expected to stay empty. Changing it to C uses the client's data instead.
    dados_.conta.sac_avalista = QStringLiteral("S");
    dados_.conta.tipo_avalista = QStringLiteral("E");
    const boleto::TTitulo& emitente = preenche(linha());
    EXPECT_EQ(emitente.Sacado().SacadoAvalista().NomeAvalista(), "COBRANTEX COMERCIO LTDA");
    EXPECT_EQ(emitente.Sacado().SacadoAvalista().CNPJCPF(), "11.222.333/0001-81");
    EXPECT_EQ(emitente.Sacado().SacadoAvalista().Pessoa(), boleto::pJuridica);
    EXPECT_EQ(emitente.Sacado().SacadoAvalista().Numero(), "1000");
    EXPECT_TRUE(emitente.Sacado().SacadoAvalista().Cidade().empty());

    dados_.conta.tipo_avalista = QStringLiteral("C");
    const boleto::TTitulo& cliente = preenche(linha());
    EXPECT_EQ(cliente.Sacado().SacadoAvalista().NomeAvalista(), "ANA PAULA DE SOUZA");
    EXPECT_EQ(cliente.Sacado().SacadoAvalista().CNPJCPF(), "529.982.247-25");
    EXPECT_EQ(cliente.Sacado().SacadoAvalista().Pessoa(), boleto::pFisica);
}

TEST_F(MontagemBoletosTest, DescontoVaiAteOVencimento) {
    dados_.conta.desconto = Money::fromReais(5);
    // With zero protest days no protest date is set, and the discount is valid up to the due date.
    dados_.conta.dias_pro = 0;
    const boleto::TTitulo& b = preenche(linha());
    EXPECT_EQ(b.ValorDesconto(), Money::fromReais(5));
    EXPECT_EQ(b.DataDesconto(), b.Vencimento());
    EXPECT_TRUE(b.DataProtesto().isNull());
}

TEST_F(MontagemBoletosTest, TextoDeControleViraBrancoEmTodoCampoDoArquivo) {
    dados_.empresa.endereco = QStringLiteral("AVENIDA\nPAULISTA");
    dados_.configuracao.demonstrativo = {QStringLiteral("A\tB"), {}, {}};
    TituloRemessa t = linha();
    t.nomeCliente = QStringLiteral("ANA\r\nPAULA");
    t.endereco = QStringLiteral("RUA\x01SETE");
    const boleto::TTitulo& b = preenche(t);
    EXPECT_EQ(boleto_.Cedente().Logradouro(), "AVENIDA PAULISTA");
    // Each control character becomes a single space, so CR-LF in a name gives two spaces.
    // Observations are handled differently and drop CR-LF.
    EXPECT_EQ(b.Sacado().NomeSacado(), "ANA  PAULA");
    EXPECT_EQ(b.Sacado().Logradouro(), "RUA SETE");
    EXPECT_EQ(b.Mensagem().back(), "A B");
}

TEST_F(MontagemBoletosTest, ValorRecusadoNaoEntraNaLista) {
    montagem_ = std::make_unique<MontagemBoletos>(boleto_, dados_, relogio_);
    ASSERT_TRUE(montagem_->preparar());
    // A 9-digit nosso número makes the engine throw EBoleto, and the refused title is never left
    // in the list.
    EXPECT_THROW(montagem_->preencher(linha(), QStringLiteral("123456789"), FinalidadeMontagem::Remessa),
                 boleto::EBoleto);
    EXPECT_EQ(boleto_.ListadeBoletos().Count(), 0);
}

TEST_F(MontagemBoletosTest, EmpresaSemNomeOuCnpjERecusada) {
    // A blank name or a blank CNPJ is refused before any title is filled, and a CNPJ with a wrong
    // check digit is refused as well.
    for (QString Parametros::*campo : {&Parametros::nome_empresa, &Parametros::cnpj_empresa}) {
        dados_.empresa = empresa();
        dados_.empresa.*campo = QStringLiteral(" ");
        const Resultado<> r = MontagemBoletos(boleto_, dados_, relogio_).preparar();
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.mensagem().startsWith(QStringLiteral("Configure os dados da empresa")));
    }
    dados_.empresa = empresa();
    dados_.empresa.cnpj_empresa = QStringLiteral("11222333000180");
    const Resultado<> invalido = MontagemBoletos(boleto_, dados_, relogio_).preparar();
    ASSERT_FALSE(invalido);
    EXPECT_TRUE(invalido.mensagem().contains(QStringLiteral("não é válido"))) << invalido.mensagem().toStdString();
}

TEST_F(MontagemBoletosTest, ImpressaoDeixaDeForaQuemNaoTemNossoNumero) {
    montagem_ = std::make_unique<MontagemBoletos>(boleto_, dados_, relogio_);
    ASSERT_TRUE(montagem_->preparar());
    TituloRemessa comNumero = linha();
    comNumero.nossoNumero = QStringLiteral("42");
    TituloRemessa semNumero = linha();
    semNumero.seuNumero = QStringLiteral("16");
    const MontagemBoletos::Impressao r = montagem_->montarParaImpressao({semNumero, comNumero});
    // Rows without a nosso número are left out. The result keeps the input position of the row
    // that was printed (1) and names the skipped row by document and Seu Número.
    EXPECT_EQ(r.linhas, QVector<int>{1});
    EXPECT_EQ(r.semNossoNumero, QStringList{QStringLiteral("Nº NF1001 (Seu Número 16)")});
    ASSERT_EQ(boleto_.ListadeBoletos().Count(), 1);
    EXPECT_EQ(boleto_.ListadeBoletos()[0].NossoNumero(), "00000042");
}

// The engine's registry decides which banks a run accepts.
TEST(DefinirBancoTest, BancoComLeiauteAceitoOsDemaisRecusados) {
    boleto::TBoleto b;
    ASSERT_TRUE(DefinirBanco(b, QStringLiteral("341")));
    EXPECT_EQ(b.Banco().TipoCobranca(), boleto::cobItau);

    // Banrisul is in the registry without a layout; 999 is no bank at all.
    const Resultado<> semLeiaute = DefinirBanco(b, QStringLiteral("41"));
    ASSERT_FALSE(semLeiaute);
    EXPECT_EQ(semLeiaute.mensagem(), QStringLiteral("Banco 41 (Banrisul) não suportado: o sistema ainda não tem o "
                                                    "leiaute de remessa e boleto deste banco."));
    const Resultado<> desconhecido = DefinirBanco(b, QStringLiteral("999"));
    ASSERT_FALSE(desconhecido);
    EXPECT_TRUE(desconhecido.mensagem().startsWith(QStringLiteral("Banco 999 não suportado")));
    EXPECT_FALSE(DefinirBanco(b, QStringLiteral("ITAU")));
    EXPECT_EQ(b.Banco().TipoCobranca(), boleto::cobItau);

    // A layout that arrives in the engine works at once.
    boleto::teste::RegistroBancoTeste registro;
    ASSERT_TRUE(DefinirBanco(b, QStringLiteral("389")));
    EXPECT_EQ(b.Banco().TipoCobranca(), boleto::teste::kCobrancaTeste);
}

TEST(BancosCobrancaTest, ListasDeInstrucoesPorBanco) {
    struct Caso {
        const char* banco;
        int itens;
        int padrao;
        const char* primeiro;
        const char* prefixo;
    };
    // Codes 1 and 001 give the same list. Codes without their own list, the empty one included,
    // fall back to a single item with the RE prefix.
    for (const Caso& c :
         {Caso{"341", 69, 0, "00 NENHUMA INSTRUÇÃO", "IT"}, Caso{"237", 12, 11, "05 Protesto Falimentar", "CB"},
          Caso{"1", 7, 0, "00 Nenhuma Instrução", "BB"}, Caso{"001", 7, 0, "00 Nenhuma Instrução", "BB"},
          Caso{"104", 1, 0, "00 NENHUMA INSTRUÇÃO", "CX"}, Caso{"21", 1, 0, "00 NENHUMA INSTRUÇÃO", "RE"},
          Caso{"399", 1, 0, "00 NENHUMA INSTRUÇÃO", "RE"}, Caso{"389", 1, 0, "00 NENHUMA INSTRUÇÃO", "RE"},
          Caso{"", 1, 0, "00 NENHUMA INSTRUÇÃO", "RE"}}) {
        const BancosCobranca::Banco& b = BancosCobranca::doBanco(QString::fromLatin1(c.banco));
        EXPECT_EQ(b.instrucoes.size(), c.itens) << c.banco;
        EXPECT_EQ(b.instrucaoPadrao, c.padrao) << c.banco;
        EXPECT_EQ(b.instrucoes.value(0), QString::fromUtf8(c.primeiro)) << c.banco;
        EXPECT_EQ(b.prefixoArquivo, QString::fromLatin1(c.prefixo)) << c.banco;
    }
    EXPECT_TRUE(
        BancosCobranca::doBanco(QStringLiteral("341")).instrucoes.contains(QStringLiteral("70 A 75 USO DO BANCO")));
    EXPECT_EQ(BancosCobranca::doBanco(QStringLiteral("104")).orientacoes.size(), 4);
    // The initial instruction list is Itaú's.
    EXPECT_EQ(BancosCobranca::instrucoesIniciais(), BancosCobranca::doBanco(QStringLiteral("341")).instrucoes);
}

TEST(BancosCobrancaTest, BradescoSemInstrucaoGuardadaMandaZeroZero) {
    ensureTestApplication();
    ContaCobranca bradesco;
    bradesco.cod_banco = QStringLiteral("237");
    // Reading from a path that does not exist gives the default configuration, whose stored
    // instructions both map to the code 00 for Bradesco.
    const ConfiguracaoConta padrao = BoletoIni(QStringLiteral("/nao/existe")).lerConta(bradesco);
    EXPECT_EQ(MontagemBoletos::codigoInstrucao(bradesco, padrao.instrucao1), QStringLiteral("00"));
    EXPECT_EQ(MontagemBoletos::codigoInstrucao(bradesco, padrao.instrucao2), QStringLiteral("00"));
    // A position stored by an older installation keeps its meaning.
    EXPECT_EQ(MontagemBoletos::codigoInstrucao(bradesco, 0), QStringLiteral("05"));
    // Positions outside Bradesco's 12 items give an empty code.
    EXPECT_EQ(MontagemBoletos::codigoInstrucao(bradesco, 12), QString());
    EXPECT_EQ(MontagemBoletos::codigoInstrucao(bradesco, -1), QString());
}

TEST(BancosCobrancaTest, ResponsavelPelaEmissao) {
    EXPECT_EQ(BancosCobranca::responsavelEmissao(QStringLiteral("1")), boleto::tbBancoEmite);
    EXPECT_EQ(BancosCobranca::responsavelEmissao(QStringLiteral("2")), boleto::tbBancoNaoReemite);
    EXPECT_EQ(BancosCobranca::responsavelEmissao(QStringLiteral("3")), boleto::tbBancoReemite);
    EXPECT_EQ(BancosCobranca::responsavelEmissao(QStringLiteral("4")), boleto::tbCliEmite);
    // An empty value counts as the client issuing the boleto, the same as 4.
    EXPECT_EQ(BancosCobranca::responsavelEmissao(QString()), boleto::tbCliEmite);
}

TEST(NomeArquivoRemessaTest, PrefixoDiaMesENumero) {
    ContaCobranca c;
    c.cod_banco = QStringLiteral("104");
    // Prefix, then day and month with two digits each, then the sequence unpadded: CX, 14, 08 and
    // 5 give CX14085.REM.
    EXPECT_EQ(GeracaoRemessa::nomeArquivo(c, QDate(2026, 8, 14), 5), QStringLiteral("CX14085.REM"));
    c.cod_banco = QStringLiteral("341");
    EXPECT_EQ(GeracaoRemessa::nomeArquivo(c, QDate(2026, 12, 14), 123), QStringLiteral("IT1412123.REM"));
    c.cod_banco = QStringLiteral("21");
    EXPECT_EQ(GeracaoRemessa::nomeArquivo(c, QDate(2026, 1, 2), 1), QStringLiteral("RE02011.REM"));
}

TEST(PastaRemessaTest, SoPastaCompletaDestaMaquina) {
    ConfiguracaoConta c;
    c.pathRemessa = QStringLiteral("/tmp/remessas/");
    // A trailing slash is removed. Empty, blank, relative and Windows-style paths are refused.
    EXPECT_EQ(*GeracaoRemessa::pastaRemessa(c), QStringLiteral("/tmp/remessas"));
    for (const char* ruim : {"", "  ", "Remessa", "C:\\Cobrantex\\Remessa\\"}) {
        c.pathRemessa = QString::fromLatin1(ruim);
        EXPECT_FALSE(GeracaoRemessa::pastaRemessa(c)) << ruim;
    }
}

TEST(NumeradorNossoNumeroTest, ContadorDaConta) {
    struct Caso {
        const char* banco;
        const char* guardado;
        const char* prefixo;
        const char* primeiro;
        const char* segundo;
    };
    // The stored counter is trimmed and read as a number, and proximo returns that number plus
    // one. For HSBC with a prefix that is not zero, the prefix is zero-padded to five digits and
    // then the number to at least five: prefix 123 and 8 give 0012300008.
    for (const Caso& c : {
             Caso{"341", "", "", "1", "2"},
             Caso{"341", "0", "", "1", "2"},
             Caso{"341", " 41 ", "", "42", "43"},
             Caso{"341", "000123", "", "124", "125"},
             Caso{"341", "99999999999", "", "100000000000", "100000000001"},
             // Only HSBC numbers with the account's prefix.
             Caso{"341", "7", "123", "8", "9"},
             Caso{"399", "7", "123", "0012300008", "0012300009"},
             Caso{"399", "123456", "9", "00009123457", "00009123458"},
             Caso{"399", "7", "0", "8", "9"},
             Caso{"399", "7", "", "8", "9"},
         }) {
        ContaCobranca conta;
        conta.cod_banco = QString::fromLatin1(c.banco);
        conta.nosso_numero = QString::fromLatin1(c.guardado);
        conta.prefixo = QString::fromLatin1(c.prefixo);
        Resultado<NumeradorNossoNumero> n = NumeradorNossoNumero::daConta(conta);
        ASSERT_TRUE(n) << c.guardado;
        // avancou becomes true only once proximo has handed out a number.
        EXPECT_FALSE(n->avancou());
        EXPECT_EQ(n->proximo(), QString::fromLatin1(c.primeiro)) << c.guardado;
        EXPECT_EQ(n->proximo(), QString::fromLatin1(c.segundo)) << c.guardado;
        EXPECT_TRUE(n->avancou());
    }
}

TEST(NumeradorNossoNumeroTest, ContadorQueNaoENumeroEErro) {
    // Letters, signs and decimal points are refused. Values too large to add one to are refused
    // too, including the largest 64-bit signed integer.
    for (const char* ruim : {"ABC", "12A", "-5", "1.234", "99999999999999999999", "9223372036854775807"}) {
        ContaCobranca conta;
        conta.nome_banco = QStringLiteral("BANCO ITAU SA");
        conta.nosso_numero = QString::fromLatin1(ruim);
        const Resultado<NumeradorNossoNumero> n = NumeradorNossoNumero::daConta(conta);
        ASSERT_FALSE(n) << ruim;
        EXPECT_TRUE(n.mensagem().contains(QStringLiteral("não é um número"))) << ruim;
    }
}

TEST(LinhaObservacoesTest, UmaLinhaDeAteSessentaCaracteres) {
    // CR-LF is removed, any other CR, LF or tab becomes a space, and the result is trimmed and cut
    // to 60 characters. A value made only of whitespace gives an empty string.
    EXPECT_EQ(MontagemBoletos::linhaObservacoes(QStringLiteral("  A\r\nB\nC\rD\tE  ")), QStringLiteral("AB C D E"));
    EXPECT_EQ(MontagemBoletos::linhaObservacoes(QString(70, QLatin1Char('X'))), QString(60, QLatin1Char('X')));
    EXPECT_EQ(MontagemBoletos::linhaObservacoes(QStringLiteral(" \n ")), QString());
}

}  // namespace
