/*
 * Reads a return file from a stream or a path, converts its bytes to Windows-1252, then splits and
 * checks its lines before the bank class sees them. TBoleto::LerRetorno checks the header's bank
 * number and whether the bank has a reader for the layout. It then has the bank check, read and
 * total the file into a RetornoResultado. Engine state is replaced only after all of these pass.
 */
#include "LeitorRetorno.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>

#include "Cp1252.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

// True when any byte is above 0x7F; text that is only ASCII needs no conversion.
bool temAcima127(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// A UTF-8 mark is stripped and the rest converted, and a UTF-16 mark in either byte order raises.
// High bytes that form valid UTF-8 are converted; anything else is kept as Windows-1252.
std::string paraCp1252(std::string bytes, const std::string& caminho) {
    const std::string_view v = bytes;
    if (v.starts_with("\xEF\xBB\xBF")) return utf8ToCp1252(v.substr(3));
    if (v.starts_with("\xFF\xFE") || v.starts_with("\xFE\xFF")) throw EBoleto(mensagens::arquivoUtf16(caminho));
    if (temAcima127(v) && isValidUtf8(v)) return utf8ToCp1252(v);
    return bytes;
}

// Lines end at LF (a CR before it is dropped); a file with no LF at all ends
// its lines at CR.
std::vector<std::string_view> dividir(std::string_view texto) {
    std::vector<std::string_view> linhas;
    linhas.reserve(texto.size() / 240 + 1);
    // Chosen once per file: if any LF exists, a lone CR inside a line stays as data.
    const char fimDeLinha = texto.find('\n') != std::string_view::npos ? '\n' : '\r';
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find(fimDeLinha, inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        std::string_view linha = texto.substr(inicio, fim - inicio);
        // Only a CR right before the LF is dropped, so "...9\r\n" gives "...9".
        if (fimDeLinha == '\n' && !linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        linhas.push_back(linha);
        // A terminator as the last byte adds no empty line, while two in a row give an empty line
        // that is kept unless it is trailing.
        inicio = fim + 1;
    }
    // Nothing after the trailer: blank lines, end-of-file marks.
    while (!linhas.empty()) {
        const std::string_view ultima = linhas.back();
        bool vazia = true;
        // An empty line also counts as blank, so a file of only blank lines ends with no lines,
        // which preparar reports as empty.
        for (char c : ultima)
            if (c != ' ' && c != '\x1A' && c != '\t') vazia = false;
        if (!vazia) break;
        linhas.pop_back();
    }
    return linhas;
}

}  // namespace

// Reads from the current position, by measured size where the stream can seek and otherwise in 64
// KiB blocks; both paths stop at kTamanhoMaximo.
std::string LeitorRetorno::lerBytes(std::istream& entrada, const std::string& caminho) {
    std::string bytes;
    // A stream that knows its size is read in one go.
    const auto inicio = entrada.tellg();
    if (inicio != std::streampos(-1) && entrada.seekg(0, std::ios::end)) {
        const auto fim = entrada.tellg();
        entrada.seekg(inicio);
        const auto tamanho = static_cast<std::size_t>(fim - inicio);
        if (tamanho > kTamanhoMaximo) throw EBoleto(mensagens::arquivoGrandeDemais(caminho, kTamanhoMaximo >> 20));
        bytes.resize(tamanho);
        entrada.read(bytes.data(), static_cast<std::streamsize>(tamanho));
        bytes.resize(static_cast<std::size_t>(entrada.gcount()));
        // If data still follows the measured size, the block loop below appends it to what was
        // already read.
        if (entrada.peek() == std::char_traits<char>::eof()) return bytes;
    }
    entrada.clear();
    char bloco[65536];
    // The gcount test keeps the final partial block, whose read fails yet still delivers bytes.
    while (entrada.read(bloco, sizeof bloco) || entrada.gcount() > 0) {
        bytes.append(bloco, static_cast<std::size_t>(entrada.gcount()));
        if (bytes.size() > kTamanhoMaximo) throw EBoleto(mensagens::arquivoGrandeDemais(caminho, kTamanhoMaximo >> 20));
    }
    return bytes;
}

ArquivoRetorno LeitorRetorno::preparar(std::string bytes, const std::string& caminho) {
    if (bytes.size() > kTamanhoMaximo) throw EBoleto(mensagens::arquivoGrandeDemais(caminho, kTamanhoMaximo >> 20));
    // On the heap so that the line views stay valid when the file moves.
    auto texto = std::make_shared<const std::string>(paraCp1252(std::move(bytes), caminho));
    // The views point into *texto, and the shared pointer passed to ArquivoRetorno keeps them
    // valid.
    std::vector<std::string_view> linhas = dividir(*texto);
    if (linhas.empty()) throw EBoleto(mensagens::arquivoVazio(caminho));

    const std::string_view primeira = linhas.front();
    TLayoutRemessa layout;
    if (primeira.size() <= 240) {
        // A header shorter than 143 bytes reads ' ' at that position and is refused.
        if (LinhaRetorno(primeira, 1).caractere(143) != '2') throw EBoleto(mensagens::naoERetorno240(caminho));
        layout = c240;
    } else if (primeira.size() <= 400) {
        if (!primeira.starts_with("02RETORNO")) throw EBoleto(mensagens::naoERetorno400(caminho));
        layout = c400;
    } else {
        throw EBoleto(mensagens::naoERetornoCnab(caminho));
    }

    const int tamanho = layout == c240 ? 240 : 400;
    // Every line, the header included, is checked against the layout width, and the message
    // numbers lines from 1.
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() > static_cast<std::size_t>(tamanho))
            throw EBoleto(mensagens::linhaLongaDemais(static_cast<int>(i + 1), linhas[i].size(), tamanho));

    const LinhaRetorno ultima(linhas.back(), static_cast<int>(linhas.size()));
    // A header and a trailer are both needed, so a one-line file fails; the record type is at
    // position 8 in CNAB 240 and at position 1 in CNAB 400.
    const bool trailer =
        linhas.size() >= 2 && (layout == c240 ? ultima.caractere(8) == '9' : ultima.caractere(1) == '9');
    if (!trailer) throw EBoleto(mensagens::semTrailer(static_cast<int>(linhas.size())));

    return ArquivoRetorno(caminho, std::move(texto), std::move(linhas), layout);
}

void TBoleto::LerRetorno(std::istream* AStream) {
    namespace fs = std::filesystem;
    std::string caminho;
    std::string bytes;
    if (AStream) {
        bytes = LeitorRetorno::lerBytes(*AStream, caminho);
    } else {
        if (nomeArqRetorno_.empty()) throw EBoleto(std::string(mensagens::kNomeArqRetorno));
        std::error_code erro;
        // The name is used as given when it names a regular file, and otherwise is taken as
        // relative to dirArqRetorno_.
        caminho = fs::is_regular_file(nomeArqRetorno_, erro) ? nomeArqRetorno_
                                                             : (fs::path(dirArqRetorno_) / nomeArqRetorno_).string();
        std::ifstream arquivo(caminho, std::ios::binary);
        if (!fs::is_regular_file(caminho, erro) || !arquivo) throw EBoleto(mensagens::arquivoNaoEncontrado(caminho));
        const auto tamanho = fs::file_size(caminho, erro);
        // If the size cannot be read, erro is set and lerBytes still enforces the limit while
        // reading.
        if (!erro && tamanho > LeitorRetorno::kTamanhoMaximo)
            throw EBoleto(mensagens::arquivoGrandeDemais(caminho, LeitorRetorno::kTamanhoMaximo >> 20));
        bytes = LeitorRetorno::lerBytes(arquivo, caminho);
    }

    const ArquivoRetorno arquivo = LeitorRetorno::preparar(std::move(bytes), caminho);
    const LinhaRetorno cabecalho = arquivo.Linha(0);
    // The bank number sits at positions 1 to 3 in CNAB 240 and 77 to 79 in CNAB 400.
    const std::string numeroLido(arquivo.Layout() == c240 ? cabecalho.bruto(1, 3) : cabecalho.bruto(77, 3));

    // Everything the reading may change is kept, so that a failure leaves the
    // engine as it was.
    const TTipoCobranca bancoAnterior = banco_->TipoCobranca();
    const TLayoutRemessa layoutAnterior = layoutRemessa_;
    try {
        // Compared as three zero-padded digits with both the bank's number and its
        // correspondent's. Another bank passes only when the cedente is read from the file, and a
        // non-numeric number gives -1.
        if (numeroLido != NumeroComZeros(banco_->Numero(), 3) &&
            numeroLido != NumeroComZeros(banco_->NumeroCorrespondente(), 3)) {
            if (!leCedenteRetorno_) throw EBoleto(std::string(mensagens::kBancoDiferente));
            banco_->setTipoCobranca(GetTipoCobranca(static_cast<int>(InteiroDe(numeroLido).value_or(-1))));
        }
        layoutRemessa_ = arquivo.Layout();

        // A bank whose layout has not landed would read the file at the
        // generic positions, giving wrong amounts: refused instead.
        TBancoClass& banco = banco_->BancoClass();
        const LeiautesBanco& leiautes = banco.Leiautes();
        const bool le240 = leiautes.retorno240, le400 = leiautes.retorno400;
        if (!(arquivo.Layout() == c240 ? le240 : le400)) {
            std::string mensagem = mensagens::semLeiauteRetorno(banco.Numero());
            if (le240 || le400) mensagem += arquivo.Layout() == c240 ? " CNAB 240" : " CNAB 400";
            throw EBoleto(mensagem);
        }

        // The whole file is checked before anything in it is used.
        banco.ConferirRetorno(arquivo);
        RetornoResultado resultado(*this);
        if (arquivo.Layout() == c240)
            banco.LerRetorno240(arquivo, resultado);
        else
            banco.LerRetorno400(arquivo, resultado);
        banco.ConferirTotaisRetorno(arquivo, resultado);

        // Assigned only after every check, so a failure leaves the list, the file data and the
        // cedente untouched.
        lista_.Trocar(resultado.Titulos());
        numeroArquivo_ = resultado.NumeroArquivo;
        dataArquivo_ = resultado.DataArquivo;
        dataCreditoLanc_ = resultado.DataCreditoLanc;
        if (leCedenteRetorno_) *cedente_ = resultado.Cedente;
    } catch (...) {
        // Restores the two values changed before reading, then rethrows the same exception.
        layoutRemessa_ = layoutAnterior;
        banco_->setTipoCobranca(bancoAnterior);
        throw;
    }
}

}  // namespace boleto
