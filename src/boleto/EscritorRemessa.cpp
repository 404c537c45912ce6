#include "EscritorRemessa.h"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <random>
#include <sstream>

#include "EBoleto.h"
#include "Mensagens.h"
#include "RemessaContexto.h"
#include "RemoveAcentos.h"
#include "TBoleto.h"

namespace boleto {

namespace {

std::string identificacao(const TTitulo& t, int indice) {
    if (!t.NumeroDocumento().empty()) return t.NumeroDocumento();
    if (!t.SeuNumero().empty()) return t.SeuNumero();
    if (!t.NossoNumero().empty()) return t.NossoNumero();
    return "nº " + std::to_string(indice + 1);
}

void checarLista(const TBoleto& boleto) {
    if (boleto.ListadeBoletos().empty()) throw EBoleto(std::string(mensagens::kListaVazia));
    boleto.ChecarDadosObrigatorios();
}

}  // namespace

std::string EscritorRemessa::gerar(int numeroRemessa, std::ostream& destino) {
    checarLista(boleto_);
    TBanco& banco = boleto_.Banco();
    const std::string nome = boleto_.NomeArqRemessa().empty()
                                 ? banco.CalcularNomeArquivoRemessa()
                                 : (std::filesystem::path(boleto_.DirArqRemessa()) / boleto_.NomeArqRemessa()).string();

    const TLayoutRemessa layout = boleto_.LayoutRemessa();
    RemessaContexto remessa(layout, numeroRemessa);
    if (layout == c240)
        banco.GerarRegistroHeader240(numeroRemessa, remessa);
    else
        banco.GerarRegistroHeader400(numeroRemessa, remessa);

    int indice = 0;
    for (const auto& titulo : boleto_.ListadeBoletos()) {
        const int antes = remessa.Count();
        try {
            if (layout == c240)
                banco.GerarRegistroTransacao240(*titulo, remessa);
            else
                banco.GerarRegistroTransacao400(*titulo, remessa);
        } catch (const EBoletoCampo& e) {
            throw EBoleto(mensagens::noTitulo(identificacao(*titulo, indice), e.what()));
        }
        // A bank without this layout writes nothing for a title: refuse
        // rather than hand the bank a file without its details.
        if (remessa.Count() == antes)
            throw EBoleto(mensagens::layoutNaoSuportado(layout == c240 ? "CNAB240" : "CNAB400", banco.Nome()));
        ++indice;
    }

    if (layout == c240)
        banco.GerarRegistroTrailler240(remessa);
    else
        banco.GerarRegistroTrailler400(remessa);

    const bool semAcentos = boleto_.RemoveAcentosArqRemessa();
    for (std::string& linha : remessa.Linhas()) {
        if (semAcentos) RemoverAcentosCp1252(linha);
        destino.write(linha.data(), static_cast<std::streamsize>(linha.size()));
        destino.write("\r\n", 2);
    }
    return nome;
}

std::string EscritorRemessa::gravar(int numeroRemessa) {
    namespace fs = std::filesystem;
    checarLista(boleto_);
    const std::string& dir = boleto_.DirArqRemessa();
    if (dir.empty()) throw EBoleto(mensagens::diretorioInvalido(dir));
    std::error_code erro;
    fs::create_directories(dir, erro);
    if (!fs::is_directory(dir, erro)) throw EBoleto(mensagens::diretorioInvalido(dir));

    std::ostringstream bytes;
    const std::string nome = gerar(numeroRemessa, bytes);
    if (!nome.empty()) GravarArquivoAtomico(nome, bytes.str());
    return nome;
}

void GravarArquivoAtomico(const std::string& caminho, const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path destino(caminho);
    std::random_device aleatorio;
    fs::path temporario;
    std::FILE* f = nullptr;
    for (int tentativa = 0; tentativa < 20 && !f; ++tentativa) {
        temporario = destino;
        temporario += "." + std::to_string(aleatorio()) + ".tmp";
        f = std::fopen(temporario.c_str(), "wbx");
    }
    if (!f) throw EBoleto(mensagens::erroGravacao(caminho, "não foi possível criar o arquivo temporário"));
    const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool fechado = std::fclose(f) == 0;
    std::error_code erro;
    if (escrito && fechado) fs::rename(temporario, destino, erro);
    if (!escrito || !fechado || erro) {
        std::error_code ignorado;
        fs::remove(temporario, ignorado);
        throw EBoleto(mensagens::erroGravacao(caminho, erro ? erro.message() : "falha de escrita"));
    }
}

std::string TBoleto::GerarRemessa(int NumeroRemessa) {
    return EscritorRemessa(*this).gravar(NumeroRemessa);
}

std::string TBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& Stream) {
    return EscritorRemessa(*this).gerar(NumeroRemessa, Stream);
}

}  // namespace boleto
