#include "LeitorRetorno.h"

#include <filesystem>
#include <fstream>
#include <istream>

#include "Cp1252.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

bool temAcima127(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

std::string paraCp1252(const std::string& bytes, const std::string& caminho) {
    const std::string_view v = bytes;
    if (v.starts_with("\xEF\xBB\xBF")) return utf8ToCp1252(v.substr(3));
    if (v.starts_with("\xFF\xFE") || v.starts_with("\xFE\xFF")) throw EBoleto(mensagens::arquivoUtf16(caminho));
    if (temAcima127(v) && isValidUtf8(v)) return utf8ToCp1252(v);
    return bytes;
}

std::vector<std::string> dividir(const std::string& texto) {
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '\r' && texto[i] != '\n') continue;
        linhas.emplace_back(texto, inicio, i - inicio);
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size()) linhas.emplace_back(texto, inicio);
    // Nothing after the trailer: blank lines, end-of-file marks.
    while (!linhas.empty()) {
        const std::string& ultima = linhas.back();
        bool vazia = true;
        for (char c : ultima)
            if (c != ' ' && c != '\x1A' && c != '\t') vazia = false;
        if (!vazia) break;
        linhas.pop_back();
    }
    return linhas;
}

}  // namespace

std::string LeitorRetorno::lerBytes(std::istream& entrada, const std::string& caminho) {
    std::string bytes;
    char bloco[65536];
    while (entrada.read(bloco, sizeof bloco) || entrada.gcount() > 0) {
        bytes.append(bloco, static_cast<std::size_t>(entrada.gcount()));
        if (bytes.size() > kTamanhoMaximo) throw EBoleto(mensagens::arquivoGrandeDemais(caminho, kTamanhoMaximo >> 20));
    }
    return bytes;
}

ArquivoRetorno LeitorRetorno::preparar(const std::string& bytes, const std::string& caminho) {
    if (bytes.size() > kTamanhoMaximo) throw EBoleto(mensagens::arquivoGrandeDemais(caminho, kTamanhoMaximo >> 20));
    std::vector<std::string> linhas = dividir(paraCp1252(bytes, caminho));
    if (linhas.empty()) throw EBoleto(mensagens::arquivoVazio(caminho));

    const std::string& primeira = linhas.front();
    TLayoutRemessa layout;
    if (primeira.size() <= 240) {
        if (LinhaRetorno(primeira, 1).caractere(143) != '2') throw EBoleto(mensagens::naoERetorno240(caminho));
        layout = c240;
    } else if (primeira.size() <= 400) {
        if (!primeira.starts_with("02RETORNO")) throw EBoleto(mensagens::naoERetorno400(caminho));
        layout = c400;
    } else {
        throw EBoleto(mensagens::naoERetornoCnab(caminho));
    }

    const int tamanho = layout == c240 ? 240 : 400;
    for (std::size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() > static_cast<std::size_t>(tamanho))
            throw EBoleto(mensagens::linhaLongaDemais(static_cast<int>(i + 1), linhas[i].size(), tamanho));

    const LinhaRetorno ultima(linhas.back(), static_cast<int>(linhas.size()));
    const bool trailer =
        linhas.size() >= 2 && (layout == c240 ? ultima.caractere(8) == '9' : ultima.caractere(1) == '9');
    if (!trailer) throw EBoleto(mensagens::semTrailer(static_cast<int>(linhas.size())));

    return ArquivoRetorno(caminho, std::move(linhas), layout);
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
        caminho = fs::is_regular_file(nomeArqRetorno_, erro) ? nomeArqRetorno_
                                                             : (fs::path(dirArqRetorno_) / nomeArqRetorno_).string();
        std::ifstream arquivo(caminho, std::ios::binary);
        if (!fs::is_regular_file(caminho, erro) || !arquivo) throw EBoleto(mensagens::arquivoNaoEncontrado(caminho));
        bytes = LeitorRetorno::lerBytes(arquivo, caminho);
    }

    const ArquivoRetorno arquivo = LeitorRetorno::preparar(bytes, caminho);
    const LinhaRetorno cabecalho = arquivo.Linha(0);
    const std::string numeroLido(arquivo.Layout() == c240 ? cabecalho.bruto(1, 3) : cabecalho.bruto(77, 3));

    // Everything the reading may change is kept, so that a failure leaves the
    // engine as it was.
    const TTipoCobranca bancoAnterior = banco_->TipoCobranca();
    const TLayoutRemessa layoutAnterior = layoutRemessa_;
    try {
        if (numeroLido != NumeroComZeros(banco_->Numero(), 3) &&
            numeroLido != NumeroComZeros(banco_->NumeroCorrespondente(), 3)) {
            if (!leCedenteRetorno_) throw EBoleto(std::string(mensagens::kBancoDiferente));
            banco_->setTipoCobranca(GetTipoCobranca(static_cast<int>(InteiroDe(numeroLido).value_or(-1))));
        }
        layoutRemessa_ = arquivo.Layout();

        RetornoResultado resultado(*this);
        if (arquivo.Layout() == c240)
            banco_->LerRetorno240(arquivo, resultado);
        else
            banco_->LerRetorno400(arquivo, resultado);

        lista_.Trocar(resultado.Titulos());
        numeroArquivo_ = resultado.NumeroArquivo;
        dataArquivo_ = resultado.DataArquivo;
        dataCreditoLanc_ = resultado.DataCreditoLanc;
        if (leCedenteRetorno_) *cedente_ = resultado.Cedente;
    } catch (...) {
        layoutRemessa_ = layoutAnterior;
        banco_->setTipoCobranca(bancoAnterior);
        throw;
    }
}

}  // namespace boleto
