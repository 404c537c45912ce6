#include "EscritorRemessa.h"

#include <filesystem>
#include <ostream>
#include <random>

#include "ConferenciaTitulos.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"

namespace boleto {

namespace {

// Before any record: the mandatory beneficiary data, then every value that a
// record would cut, zero or leave out (ConferenciaTitulos.h).
void checarLista(const TBoleto& boleto) {
    if (boleto.ListadeBoletos().empty()) throw EBoleto(std::string(mensagens::kListaVazia));
    boleto.ChecarDadosObrigatorios();
    ChecarTitulos(boleto, FinalidadeConferencia::Remessa);
}

}  // namespace

std::string EscritorRemessa::nomeDoArquivo() {
    if (boleto_.NomeArqRemessa().empty()) return boleto_.Banco().CalcularNomeArquivoRemessa();
    return (std::filesystem::path(boleto_.DirArqRemessa()) / boleto_.NomeArqRemessa()).string();
}

void EscritorRemessa::compor(int numeroRemessa, RemessaContexto& remessa) {
    TBanco& banco = boleto_.Banco();
    const bool c240 = remessa.Layout() == boleto::c240;
    if (c240)
        banco.GerarRegistroHeader240(numeroRemessa, remessa);
    else
        banco.GerarRegistroHeader400(numeroRemessa, remessa);

    int indice = 0;
    for (const auto& titulo : boleto_.ListadeBoletos()) {
        const int antes = remessa.Count();
        try {
            if (c240)
                banco.GerarRegistroTransacao240(*titulo, remessa);
            else
                banco.GerarRegistroTransacao400(*titulo, remessa);
        } catch (const EBoletoCampo& e) {
            throw EBoleto(mensagens::noTitulo(IdentificacaoTitulo(*titulo, indice), e.what()));
        }
        // A bank without this layout writes nothing for a title: refuse
        // rather than hand the bank a file without its details.
        if (remessa.Count() == antes)
            throw EBoleto(mensagens::layoutNaoSuportado(c240 ? "CNAB240" : "CNAB400", banco.Nome()));
        ++indice;
    }

    if (c240)
        banco.GerarRegistroTrailler240(remessa);
    else
        banco.GerarRegistroTrailler400(remessa);
    remessa.Finalizar();
}

std::string EscritorRemessa::gerar(int numeroRemessa, std::ostream& destino) {
    checarLista(boleto_);
    const std::string nome = nomeDoArquivo();
    RemessaContexto remessa(boleto_.LayoutRemessa(), numeroRemessa, boleto_.RemoveAcentosArqRemessa());
    compor(numeroRemessa, remessa);
    destino.write(remessa.Bytes().data(), static_cast<std::streamsize>(remessa.Bytes().size()));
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

    const std::string nome = nomeDoArquivo();
    if (nome.empty()) return nome;
    ArquivoAtomico arquivo(nome);
    RemessaContexto remessa(boleto_.LayoutRemessa(), numeroRemessa, boleto_.RemoveAcentosArqRemessa(),
                            [&arquivo](std::string_view bloco) { arquivo.Escrever(bloco); });
    compor(numeroRemessa, remessa);
    arquivo.Confirmar();
    return nome;
}

ArquivoAtomico::ArquivoAtomico(std::string destino) : destino_(std::move(destino)) {
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 20 && !arquivo_; ++tentativa) {
        temporario_ = destino_ + "." + std::to_string(aleatorio()) + ".tmp";
        arquivo_ = std::fopen(temporario_.c_str(), "wbx");
    }
    if (!arquivo_) throw EBoleto(mensagens::erroGravacao(destino_, "não foi possível criar o arquivo temporário"));
}

ArquivoAtomico::~ArquivoAtomico() {
    if (arquivo_) std::fclose(arquivo_);
    if (!temporario_.empty()) std::remove(temporario_.c_str());
}

void ArquivoAtomico::Escrever(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo_) != bytes.size())
        throw EBoleto(mensagens::erroGravacao(destino_, "falha de escrita (disco cheio?)"));
}

void ArquivoAtomico::Confirmar() {
    const bool fechado = std::fclose(arquivo_) == 0;
    arquivo_ = nullptr;
    if (!fechado) throw EBoleto(mensagens::erroGravacao(destino_, "falha ao fechar o arquivo"));
    std::error_code erro;
    std::filesystem::rename(temporario_, destino_, erro);
    if (erro) throw EBoleto(mensagens::erroGravacao(destino_, erro.message()));
    temporario_.clear();
}

std::string TBoleto::GerarRemessa(int NumeroRemessa) {
    return EscritorRemessa(*this).gravar(NumeroRemessa);
}

std::string TBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& Stream) {
    return EscritorRemessa(*this).gerar(NumeroRemessa, Stream);
}

}  // namespace boleto
