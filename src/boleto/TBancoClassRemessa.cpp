// The generic remittance records of the base bank class (CNAB 400 header,
// trailer and message record; CNAB 240 file and batch headers and trailers)
// and the automatic file name.
#include <filesystem>

#include "EBoleto.h"
#include "Mensagens.h"
#include "TBanco.h"
#include "TBancoClass.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

// Turns seconds since midnight into six digits, hours, minutes and seconds: 45296 gives 45296/3600
// = 12, 45296/60 % 60 = 754 % 60 = 34 and 45296 % 60 = 56, so "123456".
std::string horaHHMMSS(int segundos) {
    return NumeroComZeros(segundos / 3600, 2) + NumeroComZeros(segundos / 60 % 60, 2) +
           NumeroComZeros(segundos % 60, 2);
}

}  // namespace

// The header always carries sequence 1 at 395-400, so it has to be the first record added to the
// remittance; the trailer and the message records number themselves from what comes after it.
void TBancoClass::GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    Registro r(400);
    r.fixo(1, "01REMESSA01")
        .texto(12, 15, "COBRANCA")
        .digitos(27, 20, c.CodigoCedente(), "CodigoCedente")
        .texto(47, 30, c.Nome())
        .numero(77, 3, fpNumero, "Banco.Numero")
        .texto(80, 15, fpNome)
        .data(95, Boleto().Relogio().today(), "ddmmyy")
        .textoDireita(108, 3, fpCodParametroMovimento)
        .numero(111, 7, NumeroRemessa, "NumeroRemessa")
        .numero(395, 6, 1, "Sequencial")
        .maiusculas();
    ARemessa.Adicionar(std::move(r));
}

// The trailer's sequence is one past the records already in the context: a header and three
// details give Count() 4 and sequence 5.
void TBancoClass::GerarRegistroTrailler400(RemessaContexto& ARemessa) {
    Registro r(400);
    r.fixo(1, "9").numero(395, 6, ARemessa.Count() + 1, "Sequencial").maiusculas();
    ARemessa.Adicionar(std::move(r));
}

std::string TBancoClass::ObterRegistroMensagem400(const TTitulo& T, int sequencia) {
    const TStringList& m = T.Mensagem();
    if (m.size() < 2) return {};
    const auto linha = [&m](std::size_t i) { return i < m.size() ? m[i] : std::string(); };
    std::string nossoNumero, digito;
    ObterNossoNumeroRemessa(T, nossoNumero, digito);
    const TCedente& c = Cedente();
    Registro r(400);
    r.fixo(1, "2")
        .texto(2, 80, linha(1))
        .texto(82, 80, linha(2))
        .texto(162, 80, linha(3))
        .texto(242, 80, linha(4))
        .numero(322, 38, 0, "Zeros")
        .digitos(367, 3, Aparar(T.Carteira()), "Carteira")
        .digitos(370, 5, SomenteNumeros(c.Agencia()), "Agencia")
        .digitos(375, 7, SomenteNumeros(c.Conta()), "Conta")
        .texto(382, 1, c.ContaDigito())
        .digitos(383, 11, nossoNumero, "NossoNumero")
        .texto(394, 1, digito)
        .numero(395, 6, sequencia + 1, "Sequencial");
    // The record is returned, not added. The caller places it after the detail numbered
    // `sequencia`, which is why it carries `sequencia + 1`.
    return r.extrair();
}

// Writes the file header and then the batch header. GerarRegistroTrailler240 counts on these two
// being the first records of the context.
void TBancoClass::GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) {
    const TCedente& c = Cedente();
    const Date hoje = Boleto().Relogio().today();
    const std::string documento = SomenteNumeros(c.CNPJCPF());

    // File header: batch "0000", record type "0"; the document fills 14 digits here but 15 in the
    // batch header.
    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0000")
        .fixo(8, "0")
        .texto(18, 1, ObterTipoInscricaoCedente())
        .digitos(19, 14, documento, "CNPJCPF")
        .texto(33, 20, ObterCampoConvenio(20))
        .digitos(53, 5, SomenteNumeros(c.Agencia()), "Agencia")
        .texto(58, 1, ObterDigitoAgencia())
        .digitos(59, 12, c.Conta(), "Conta")
        .texto(71, 1, ObterDigitoConta())
        .texto(72, 1, ObterDigitoAgenciaConta())
        .texto(73, 30, c.Nome())
        .texto(103, 30, fpNome)
        .fixo(143, "1")
        .data(144, hoje, "ddmmyyyy")
        .fixo(152, horaHHMMSS(Boleto().Relogio().secondsOfDay()))
        .numero(158, 6, NumeroRemessa, "NumeroRemessa")
        .numero(164, 3, fpLayoutVersaoArquivo, "LayoutVersaoArquivo")
        .digitos(167, 5, fpDensidadeGravacao, "DensidadeGravacao")
        .texto(172, 69, ObterReservadoHeader240());
    ARemessa.Adicionar(std::move(arquivo));

    // Batch header for the single batch "0001", record type "1"; the segments written later
    // through Segmento240 use the same batch number.
    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "1")
        .fixo(9, "R")
        .fixo(10, "01")
        .numero(14, 3, fpLayoutVersaoLote, "LayoutVersaoLote")
        .texto(18, 1, ObterTipoInscricaoCedente())
        .digitos(19, 15, documento, "CNPJCPF")
        .texto(34, 20, ObterCampoConvenio(20))
        .digitos(54, 5, c.Agencia(), "Agencia")
        .texto(59, 1, ObterDigitoAgencia())
        .digitos(60, 12, c.Conta(), "Conta")
        .texto(72, 1, ObterDigitoConta())
        .texto(73, 1, ObterDigitoAgenciaConta())
        .texto(74, 30, c.Nome())
        .numero(184, 8, NumeroRemessa, "NumeroRemessa")
        .data(192, hoje, "ddmmyyyy")
        .fixo(200, "00000000");
    ARemessa.Adicionar(std::move(lote));
}

// Batch trailer counts QtdRegsLote plus its own header and trailer; file trailer adds the two file
// records. Three titles of segments T and U give QtdRegsLote 6, so 8 in the batch and 10 in the
// file.
void TBancoClass::GerarRegistroTrailler240(RemessaContexto& ARemessa) {
    // A layout that did not count its segments gets the records actually
    // written after the two headers.
    if (ARemessa.QtdRegsLote == 0) ARemessa.QtdRegsLote = ARemessa.Count() - 2;

    Registro lote(240);
    lote.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "5")
        .numero(18, 6, ARemessa.QtdRegsLote + 2, "Registros do lote")
        .numero(24, 6, ARemessa.QtdRegsCobranca, "Títulos do lote")
        .valor(30, 17, ARemessa.VlrRegsCobranca, "Valor do lote")
        .numero(47, 69, 0, "Zeros");

    Registro arquivo(240);
    arquivo.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "9999")
        .fixo(8, "9")
        .fixo(18, "000001")
        .numero(24, 6, ARemessa.QtdRegsLote + 4, "Registros do arquivo")
        .fixo(30, "000000");

    // The counters are cleared so that a later file written with the same context starts from
    // zero.
    ARemessa.QtdRegsLote = 0;
    ARemessa.QtdRegsCobranca = 0;
    ARemessa.VlrRegsCobranca = Money{};
    ARemessa.Adicionar(std::move(lote));
    ARemessa.Adicionar(std::move(arquivo));
}

// The base writes no detail record; each layout with a remittance overrides these two.
void TBancoClass::GerarRegistroTransacao400(const TTitulo&, RemessaContexto&) {}
void TBancoClass::GerarRegistroTransacao240(const TTitulo&, RemessaContexto&) {}

// An explicit NomeArqRemessa wins, joined to the directory. Otherwise the first free name "cb" +
// ddmm + 01..99 + ".rem" is taken: with ddmm "1503" and cb150301.rem and cb150302.rem present, the
// result is cb150303.rem.
std::string TBancoClass::CalcularNomeArquivoRemessa() {
    namespace fs = std::filesystem;
    const TBoleto& b = Boleto();
    const fs::path dir(b.DirArqRemessa());
    if (!b.NomeArqRemessa().empty()) return (dir / b.NomeArqRemessa()).string();
    const std::string ddmm = b.Relogio().today().format("ddmm");
    for (int n = 1; n <= 99; ++n) {
        const fs::path nome = dir / ("cb" + ddmm + NumeroComZeros(n, 2) + ".rem");
        std::error_code erro;
        // With the error_code overload, a failed check returns false instead of throwing, so that
        // name is taken as free.
        if (!fs::exists(nome, erro)) return nome.string();
    }
    // All 99 names of the day exist.
    throw EBoleto(mensagens::nomesEsgotados(b.DirArqRemessa()));
}

}  // namespace boleto
