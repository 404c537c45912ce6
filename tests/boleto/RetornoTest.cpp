/*
 * Tests reading bank return files through TBoleto::LerRetorno. The input is bytes built by the
 * teste::retorno400 and retorno240 helpers, often altered, fed through a string stream. ler turns
 * an EBoleto into its message and a successful reading into "ok". The cases cover header and title
 * fields in both layouts, and reason codes and unknown occurrences. They also check that variants
 * of line endings, trimming and encoding are accepted, and that malformed, truncated, renumbered
 * or foreign files are refused. A refused reading keeps the engine's bank, titles, layout and file
 * number from before.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

#include "ArquivosRetorno.h"
#include "Cenario.h"
#include "DiretorioTemporario.h"
#include "boleto/EBoleto.h"
#include "boleto/LeitorRetorno.h"
#include "boleto/Texto.h"

namespace boleto {
namespace {

using teste::Cenario;
using teste::DetalheRetorno;
using teste::dia;
using teste::juntar;

// Only EBoleto is caught, so any other exception fails the test itself.
std::string ler(TBoleto& boleto, const std::string& bytes) {
    std::istringstream s(bytes);
    try {
        boleto.LerRetorno(&s);
    } catch (const EBoleto& e) {
        return e.what();
    }
    return "ok";
}

// The default reasons are ten zeros, that is five two-character reason codes.
DetalheRetorno detalhe(std::string ocorrencia, std::string motivos = "0000000000") {
    DetalheRetorno d;
    d.ocorrencia = std::move(ocorrencia);
    d.motivos = std::move(motivos);
    return d;
}

// The reading sets layout, file number and dates from the header. It replaces the title list with
// one title per detail.
TEST(Retorno400, LeCabecalhoETitulos) {
    Cenario c;
    const std::string arquivo = juntar(teste::retorno400({detalhe("06"), detalhe("02")}));
    ASSERT_EQ(ler(c.boleto, arquivo), "ok");
    EXPECT_EQ(c.boleto.LayoutRemessa(), c400);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    EXPECT_EQ(c.boleto.DataCreditoLanc(), dia(2026, 12, 16));
    ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 2);
    const TTitulo& t = c.boleto.ListadeBoletos()[0];
    // In CNAB 400 SeuNumero keeps the field's trailing blanks; in the CNAB 240 test it is trimmed.
    EXPECT_EQ(t.SeuNumero(), "SEU-NF100                ");
    EXPECT_EQ(t.NumeroDocumento(), "NF100");
    EXPECT_EQ(t.NossoNumero(), "00000123");
    EXPECT_EQ(t.Carteira(), "109");
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.OcorrenciaOriginal().CodigoBanco(), "06");
    EXPECT_EQ(t.OcorrenciaOriginal().Descricao(), "06-Liquidação Normal");
    EXPECT_EQ(t.DataOcorrencia(), dia(2027, 1, 12));
    EXPECT_EQ(t.Vencimento(), dia(2027, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Money::fromCents(15000));
    EXPECT_EQ(t.ValorRecebido(), Money::fromCents(15250));
    EXPECT_EQ(t.ValorPago(), Money::fromCents(15250));
    EXPECT_EQ(t.ValorMoraJuros(), Money::fromCents(250));
    EXPECT_EQ(t.ValorDespesaCobranca(), Money::fromCents(180));
    EXPECT_EQ(t.Liquidacao().Banco(), 237);
    EXPECT_EQ(t.Liquidacao().Agencia(), "0456");
    EXPECT_EQ(t.DataCredito(), dia(2027, 1, 13));
    EXPECT_EQ(t.MotivoRejeicaoComando(), TStringList{"00"}) << "occurrence 06 always records its first reason";
    EXPECT_EQ(t.DescricaoMotivoRejeicaoComando(), TStringList{"00 - Outros Motivos"});
    // LeCedenteRetorno is off, so the beneficiary's name is left as configured.
    EXPECT_EQ(c.boleto.Cedente().Nome(), "José Conceição Ltda") << "the beneficiary is copied only when asked";
}

// Reasons are read two characters at a time. For "01AB  0200" the blank pair and the trailing "00"
// are skipped, giving 01, AB and 02. When all reasons are zero a single "00" is kept. A blank
// occurrence reads as "00".
TEST(Retorno400, Motivos) {
    Cenario c;
    ASSERT_EQ(
        ler(c.boleto,
            juntar(teste::retorno400({detalhe("03"), detalhe("03", "01AB  0200"), detalhe("19"), detalhe("  ")}))),
        "ok");
    const auto& l = c.boleto.ListadeBoletos();
    EXPECT_EQ(l[0].MotivoRejeicaoComando(), TStringList{"00"});
    EXPECT_EQ(l[0].DescricaoMotivoRejeicaoComando(), TStringList{"Sem Motivo"});
    EXPECT_EQ(l[1].MotivoRejeicaoComando(), (TStringList{"01", "AB", "02"}));
    EXPECT_EQ(l[1].DescricaoMotivoRejeicaoComando(),
              (TStringList{"01-Código do banco inválido", "Motivo inválido", "02 - Outros Motivos"}));
    EXPECT_EQ(l[2].MotivoRejeicaoComando(), TStringList{"A"});
    EXPECT_EQ(l[2].DescricaoMotivoRejeicaoComando(), TStringList{"A - Aceito"});
    EXPECT_EQ(l[3].OcorrenciaOriginal().CodigoBanco(), "00");
}

// An uncatalogued code keeps its raw value and a description that says so, and is never typed as a
// settlement.
TEST(Retorno400, OcorrenciaDesconhecidaNaoViraSucesso) {
    Cenario c;
    ASSERT_EQ(ler(c.boleto, juntar(teste::retorno400({detalhe("77")}))), "ok");
    const TOcorrencia& o = c.boleto.ListadeBoletos()[0].OcorrenciaOriginal();
    EXPECT_EQ(o.CodigoBanco(), "77");
    EXPECT_FALSE(o.Catalogada());
    EXPECT_EQ(o.Descricao(), "77 - Ocorrência não catalogada");
    EXPECT_NE(o.Tipo(), toRetornoLiquidado);
}

// A bank whose layout has not landed would read the file at the generic
// positions: refused, and the engine keeps its bank.
TEST(Retorno400, BancoSemLeiauteDeRetornoERecusado) {
    TBoleto b;
    b.setLeCedenteRetorno(true);
    std::vector<std::string> linhas = teste::retorno400({detalhe("06")});
    // Positions 77 to 79 of the header hold the bank code.
    linhas[0].replace(76, 3, "070");
    // With LeCedenteRetorno the engine tries to switch to bank 70. That bank has no return layout,
    // so the file is refused and the engine keeps cobNenhum and an empty list.
    EXPECT_EQ(ler(b, juntar(linhas)), "o banco 70 não tem leiaute de retorno");
    EXPECT_EQ(b.Banco().TipoCobranca(), cobNenhum);
    EXPECT_EQ(b.ListadeBoletos().Count(), 0);
}

// Every variant holds the same single title: LF only, CR only, blank-trimmed lines, a trailing 1A
// byte, extra blank lines, no final CR LF, and a UTF-8 byte order mark.
TEST(Retorno400, LinhasAparadasEFinaisDeLinhaVariados) {
    std::vector<std::string> linhas = teste::retorno400({detalhe("06")});
    std::vector<std::string> aparadas = linhas;
    // For a line of blanks only, npos + 1 wraps to 0 and the whole line is erased.
    for (auto& l : aparadas) l.erase(l.find_last_not_of(' ') + 1);
    const std::string variantes[] = {
        juntar(linhas, "\n"),
        juntar(linhas, "\r"),
        juntar(aparadas),
        juntar(linhas) + "\x1A",
        juntar(linhas) + "\r\n\r\n",
        juntar(linhas).substr(0, juntar(linhas).size() - 2),
        "\xEF\xBB\xBF" + juntar(linhas),
    };
    for (const auto& v : variantes) {
        Cenario c;
        ASSERT_EQ(ler(c.boleto, v), "ok");
        ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 1);
        EXPECT_EQ(c.boleto.ListadeBoletos()[0].ValorRecebido(), Money::fromCents(15250));
    }
}

TEST(Retorno400, Utf8SemMarcaELidoComoUtf8) {
    Cenario c;
    DetalheRetorno d = detalhe("06");
    d.seuNumero = "SÃO";
    std::vector<std::string> linhas = teste::retorno400({d});
    // Registro wrote "SÃO" as one Windows-1252 byte per letter; write it as UTF-8.
    std::string bytes = juntar(linhas);
    const auto p = bytes.find("S\xC3O");
    ASSERT_NE(p, std::string::npos);
    bytes.replace(p, 3, "SÃO");
    // Without a byte order mark the reader still recognises UTF-8, so SeuNumero holds the UTF-8
    // "SÃO" and not three Windows-1252 letters.
    ASSERT_EQ(ler(c.boleto, bytes), "ok");
    EXPECT_EQ(c.boleto.ListadeBoletos()[0].SeuNumero().substr(0, 4), "SÃO");
}

TEST(Retorno, ArquivosRecusados) {
    const std::string r400 = juntar(teste::retorno400({detalhe("06")}));
    const std::string r240 = juntar(teste::retorno240({detalhe("06")}));
    // Each copy breaks one thing. linha399 loses the header's last column. linha401 gains a column
    // in the header. detalheLongo gains one at the end of the first detail. remessa400 gets a
    // remittance header. remessa240 has a '1' at header position 143, the mark that the remittance
    // header carries there.
    std::string linha399 = r400;
    linha399.erase(399, 1);
    std::string linha401 = r400;
    linha401.insert(400, " ");
    std::string detalheLongo = r400;
    detalheLongo.insert(402 + 400, "X");
    std::string remessa400 = r400;
    remessa400.replace(0, 9, "01REMESSA");
    std::string remessa240 = r240;
    remessa240[142] = '1';
    // semUltima cuts off the trailer with its CR LF, 402 bytes in CNAB 400 and 242 in CNAB 240.
    const auto semUltima = [](const std::string& s, std::size_t tamanho) { return s.substr(0, s.size() - tamanho); };
    // The empty and only-blank-lines files share one message. A UTF-16 byte order mark is named as
    // such. A long detail line reports its number and length. A file whose last line is not a
    // trailer is called incomplete, with the number of that last line.
    const struct {
        std::string bytes;
        const char* mensagem;
    } casos[] = {
        {"", "O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"},
        {"\r\n\r\n\x1A", "O Arquivo de Retorno:\r\n\r\nestá vazio.\r\n Não há dados para processar"},
        {linha401, "\r\nNão é um arquivo de  Retorno de cobrança CNAB240 ou CNAB400"},
        {remessa400, "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400"},
        {remessa240, "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"},
        {std::string("\x00\x01\x02garbage\xFF\xFE", 12),
         "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240"},
        {"\xFF\xFE\x30\x00",
         "O Arquivo de Retorno:\r\n\r\nestá gravado em UTF-16. Salve-o como texto ANSI ou UTF-8 e importe de novo."},
        {detalheLongo, "Linha 2 do arquivo de retorno tem 401 posições; o layout CNAB400 tem 400"},
        {semUltima(r400, 402),
         "Arquivo de retorno incompleto: a última linha (2) não é o registro trailer. O arquivo pode ter sido "
         "cortado; peça ao banco um novo arquivo."},
        {teste::cabecalho400() + "\r\n",
         "Arquivo de retorno incompleto: a última linha (1) não é o registro trailer. O arquivo pode ter sido "
         "cortado; peça ao banco um novo arquivo."},
        {semUltima(r240, 242),
         "Arquivo de retorno incompleto: a última linha (5) não é o registro trailer. O arquivo pode ter sido "
         "cortado; peça ao banco um novo arquivo."},
    };
    for (const auto& k : casos) {
        Cenario c;
        EXPECT_EQ(ler(c.boleto, k.bytes), k.mensagem) << k.bytes.substr(0, 20);
    }
    Cenario c;
    // A first line of 241 to 400 columns is CNAB 400; one that lost its last
    // column (not a trimmed blank) no longer carries its sequence number.
    EXPECT_EQ(ler(c.boleto, linha399),
              "Linha 1 do arquivo de retorno: número sequencial \"00000\" onde se esperava 1 (linha apagada, repetida, "
              "trocada ou deslocada). O arquivo foi alterado ou corrompido; peça ao banco um novo arquivo.");
}

// A first successful reading leaves two titles and file number 42 in the engine. The layout is
// then set to c240 by hand.
TEST(Retorno, ValorDanificadoRecusaSemMudarOMotor) {
    Cenario c;
    ASSERT_EQ(ler(c.boleto, juntar(teste::retorno400({detalhe("06"), detalhe("02")}))), "ok");
    c.boleto.setLayoutRemessa(c240);
    std::vector<std::string> linhas = teste::retorno240({detalhe("06"), detalhe("09")});
    linhas[5].replace(80, 3, "1O0");
    EXPECT_EQ(
        ler(c.boleto, juntar(linhas)),
        "Linha 6 do arquivo de retorno, posições 78 a 92 (ValorRecebido): valor não numérico \"0001O0000015250\"");
    // The refused file changed nothing, so the earlier titles and header data remain.
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 2) << "the titles of the previous reading stay";
    EXPECT_EQ(c.boleto.ListadeBoletos()[1].OcorrenciaOriginal().Tipo(), toRetornoRegistroConfirmado);
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
}

TEST(Retorno, BancoDiferente) {
    Cenario c;
    std::vector<std::string> linhas = teste::retorno400({detalhe("06")});
    linhas[0].replace(76, 3, "237");
    // With LeCedenteRetorno off, a header bank other than the beneficiary's is refused and the
    // bank does not change.
    EXPECT_EQ(ler(c.boleto, juntar(linhas)), "Arquivo de retorno de banco diferente do Cedente");
    EXPECT_EQ(c.boleto.Banco().TipoCobranca(), teste::kCobrancaTeste);

    // With LeCedenteRetorno the engine switches to the file's bank; when that
    // bank cannot read the file the engine keeps its own bank.
    c.boleto.setLeCedenteRetorno(true);
    EXPECT_EQ(ler(c.boleto, juntar(linhas)), "o banco 237 não tem leiaute de retorno");
    EXPECT_EQ(c.boleto.Banco().TipoCobranca(), teste::kCobrancaTeste);
}

// Agency and account are checked first, then the company code. In CNAB 240 the CNPJ or CPF is
// checked.
TEST(Retorno, ValidacaoDoCedente) {
    Cenario c;
    c.boleto.Cedente().setAgencia("9999");
    EXPECT_EQ(ler(c.boleto, juntar(teste::retorno400({detalhe("06")}))),
              "Agencia: 1234 \\ Conta: 12345 do arquivo não correspondem aos dados do Cedente!");
    c.boleto.Cedente().setAgencia("1234");
    c.boleto.Cedente().setCodigoCedente("1");
    EXPECT_EQ(ler(c.boleto, juntar(teste::retorno400({detalhe("06")}))), "Código da Empresa do arquivo inválido");

    Cenario d(c240);
    d.boleto.Cedente().setCNPJCPF("11444777000161");
    EXPECT_EQ(ler(d.boleto, juntar(teste::retorno240({detalhe("06")}))),
              "CNPJ\\CPF: 11222333000181 do arquivo não corresponde aos dados do Cedente!");
    d.boleto.Cedente().setTipoInscricao(pFisica);
    // A punctuated CPF matches the file's 14-digit zero-filled number once the inscription type at
    // position 18 is 1.
    d.boleto.Cedente().setCNPJCPF("123.456.789-09");
    std::vector<std::string> cpf = teste::retorno240({detalhe("06")});
    cpf[0].replace(17, 15, "100012345678909");
    EXPECT_EQ(ler(d.boleto, juntar(cpf)), "ok") << "a CPF in the 14-digit field, zero-filled";
}

// Each T with its following U gives one title. In CNAB 240, occurrence 06 with zero reasons
// records none. An unknown code like AB has an empty description here, where CNAB 400 says "Motivo
// inválido".
TEST(Retorno240, LeSegmentosTEU) {
    Cenario c;
    std::vector<std::string> linhas = teste::retorno240({detalhe("06"), detalhe("03", "01AB00    ")});
    ASSERT_EQ(ler(c.boleto, juntar(linhas)), "ok");
    EXPECT_EQ(c.boleto.LayoutRemessa(), c240);
    EXPECT_EQ(c.boleto.NumeroArquivo(), 42);
    EXPECT_EQ(c.boleto.DataArquivo(), dia(2026, 12, 15));
    ASSERT_EQ(c.boleto.ListadeBoletos().Count(), 2);
    const TTitulo& t = c.boleto.ListadeBoletos()[0];
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo(), toRetornoLiquidado);
    EXPECT_EQ(t.Carteira(), "109");
    EXPECT_EQ(t.NossoNumero(), "00000123");
    EXPECT_EQ(t.CaracTitulo(), tcVinculada);
    EXPECT_EQ(t.NumeroDocumento(), "NF100");
    EXPECT_EQ(t.Vencimento(), dia(2027, 1, 10));
    EXPECT_EQ(t.ValorDocumento(), Money::fromCents(15000));
    EXPECT_EQ(t.SeuNumero(), "SEU-NF100");
    EXPECT_EQ(t.ValorDespesaCobranca(), Money::fromCents(180));
    EXPECT_EQ(t.ValorMoraJuros(), Money::fromCents(250));
    EXPECT_EQ(t.ValorRecebido(), Money::fromCents(15250));
    EXPECT_EQ(t.DataOcorrencia(), dia(2027, 1, 12));
    EXPECT_EQ(t.DataCredito(), dia(2027, 1, 13));
    EXPECT_TRUE(t.MotivoRejeicaoComando().empty());
    const TTitulo& u = c.boleto.ListadeBoletos()[1];
    EXPECT_EQ(u.MotivoRejeicaoComando(), (TStringList{"01", "AB"}));
    EXPECT_EQ(u.DescricaoMotivoRejeicaoComando(), (TStringList{"01-Código do banco inválido", ""}));
}

// Segments other than T and U (Y, W...) are ignored by the generic reader,
// never read as a U; a U that does not follow its own T refuses the file.
TEST(Retorno240, OutrosSegmentosNaoSaoLidosComoU) {
    std::vector<std::string> linhas = teste::retorno240({detalhe("06")});
    // T, Y, then the U moved after the Y: the U no longer follows its T.
    std::string y = linhas[2];
    y[13] = 'Y';
    std::vector<std::string> comY = linhas;
    comY.insert(comY.begin() + 3, y);
    Cenario c;
    const std::string erro = ler(c.boleto, juntar(comY));
    EXPECT_NE(erro.find("Linha 4 do arquivo de retorno: número sequencial"), std::string::npos) << erro;

    // A well numbered Y after T and U is skipped.
    linhas = teste::retorno240({detalhe("06"), detalhe("02")});
    y = teste::segmentoU(detalhe("06"), 3);
    y.replace(13, 1, "Y");
    // The Y carries nines in the received-value positions, so reading it as a U would change the
    // value checked below.
    y.replace(77, 15, "999999999999999");
    linhas.insert(linhas.begin() + 4, y);
    // Inserting the Y shifts the later segments, so they are renumbered. The lot trailer's record
    // count becomes 7 and the file trailer's becomes 9, so only the extra segment is new.
    for (std::size_t i = 5; i < 7; ++i) linhas[i].replace(8, 5, NumeroComZeros(static_cast<int>(i - 1), 5));
    linhas[7].replace(17, 6, "000007");
    linhas[8].replace(23, 6, "000009");
    Cenario d;
    ASSERT_EQ(ler(d.boleto, juntar(linhas)), "ok");
    ASSERT_EQ(d.boleto.ListadeBoletos().Count(), 2);
    EXPECT_EQ(d.boleto.ListadeBoletos()[0].ValorRecebido(), Money::fromCents(15250));
    EXPECT_EQ(d.boleto.ListadeBoletos()[1].ValorRecebido(), Money::fromCents(15250));

    // A T followed by Y alone: the Y is not its U.
    linhas = teste::retorno240({detalhe("06")});
    linhas[3].replace(13, 1, "Y");
    Cenario e;
    ASSERT_EQ(ler(e.boleto, juntar(linhas)), "ok");
    // No U was read for the title, so its received value stays at the default Money.
    EXPECT_EQ(e.boleto.ListadeBoletos()[0].ValorRecebido(), Money{});

    // A U before any T.
    linhas = teste::retorno240({detalhe("06")});
    // After the swap the sequence numbers are rewritten in order, so the only fault left is the U
    // coming before its T.
    std::swap(linhas[2], linhas[3]);
    linhas[2].replace(8, 5, "00001");
    linhas[3].replace(8, 5, "00002");
    Cenario f;
    EXPECT_EQ(ler(f.boleto, juntar(linhas)),
              "Linha 3 do arquivo de retorno: segmento U que não vem logo depois do seu segmento T. O arquivo foi "
              "alterado ou corrompido; peça ao banco um novo arquivo.");
}

// A file with headers and trailers only is valid and yields an empty list.
TEST(Retorno240, SoCabecalhoETrailerDaListaVazia) {
    Cenario c;
    ASSERT_EQ(ler(c.boleto, juntar(teste::retorno240({}))), "ok");
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 0);
}

TEST(Retorno, LerNossoNumeroCompleto) {
    Cenario c;
    // With a maximum of 10 and LerNossoNumeroCompleto, all ten characters are read, including the
    // two digits written right after the eight-digit value.
    c.boleto.Banco().setTamanhoMaximoNossoNum(10);
    c.boleto.setLerNossoNumeroCompleto(true);
    DetalheRetorno d = detalhe("06");
    d.nossoNumero = "12345678";
    std::vector<std::string> linhas = teste::retorno400({d});
    linhas[1].replace(78, 2, "90");
    ASSERT_EQ(ler(c.boleto, juntar(linhas)), "ok");
    EXPECT_EQ(c.boleto.ListadeBoletos()[0].NossoNumero(), "1234567890");
}

TEST(Retorno, ArquivoPeloNomeOuNoDiretorio) {
    Cenario c;
    teste::DiretorioTemporario dir;
    teste::gravarArquivo(dir.caminho() / "RET.TXT", juntar(teste::retorno400({detalhe("06")})));
    try {
        // Without a stream the file name is required. It is looked up in DirArqRetorno, and a
        // missing file is reported with its full path.
        c.boleto.LerRetorno();
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_STREQ(e.what(), "NomeArqRetorno deve ser informado.");
    }
    c.boleto.setNomeArqRetorno("RET.TXT");
    c.boleto.setDirArqRetorno(dir.str());
    c.boleto.LerRetorno();
    EXPECT_EQ(c.boleto.ListadeBoletos().Count(), 1);
    c.boleto.setNomeArqRetorno("FALTA.TXT");
    try {
        c.boleto.LerRetorno();
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_EQ(std::string(e.what()), "Arquivo não encontrado:\r\n" + (dir.caminho() / "FALTA.TXT").string());
    }
}

// An endless stream: the reader must stop at its size limit.
class FluxoSemFim : public std::streambuf {
public:
    FluxoSemFim() { std::fill(std::begin(bloco_), std::end(bloco_), 'A'); }

protected:
    int_type underflow() override {
        setg(bloco_, bloco_, bloco_ + sizeof bloco_);
        return 'A';
    }

private:
    char bloco_[4096] = {};
};

// The reader gives up at 64 MiB and refuses the input as too large.
TEST(Retorno, ArquivoGrandeDemais) {
    FluxoSemFim fluxo;
    std::istream entrada(&fluxo);
    Cenario c;
    try {
        c.boleto.LerRetorno(&entrada);
        FAIL();
    } catch (const EBoleto& e) {
        EXPECT_STREQ(e.what(),
                     "O Arquivo de Retorno:\r\n\r\né grande demais (limite de 64 MiB). Não é um arquivo de retorno de "
                     "cobrança.");
    }
}

}  // namespace
}  // namespace boleto
