/*
 * Writes bank remittance files. ComposicaoRemessa drives the bank object through the header at
 * construction, one transaction per title in Adicionar and the trailer in Concluir, and the
 * records go into a RemessaContexto. EscritorRemessa either keeps those bytes and copies them into
 * a stream, or goes through GravacaoRemessa. GravacaoRemessa sends each block to an ArquivoAtomico
 * temporary file and renames it over the final name only when the run concludes. On POSIX, each
 * temporary file holds an exclusive flock, so LimparTemporarios in a later run removes only the
 * files whose writer is gone.
 */
#include "EscritorRemessa.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <random>

#include "ConferenciaTitulos.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"

#if __has_include(<unistd.h>)
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
// Set when <unistd.h> exists; it switches on flock, fsync and the folder sync.
#define COBRANTEX_POSIX 1
#endif

namespace boleto {

namespace fs = std::filesystem;

namespace {

// A write error in the clerk's words.
std::string motivoDoErro(int erro) {
    switch (erro) {
        case ENOSPC:
            return "disco cheio";
#ifdef EDQUOT
        case EDQUOT:
            return "cota de disco esgotada";
#endif
        case EFBIG:
            return "o arquivo passou do tamanho máximo permitido";
        case EACCES:
        case EPERM:
            return "sem permissão de escrita na pasta";
        case EROFS:
            return "a pasta está num disco só de leitura";
        default:
            // Calls that fail without setting errno leave 0, which gets the generic text.
            return erro ? std::strerror(erro) : "falha de escrita";
    }
}

#ifdef COBRANTEX_POSIX
void sincronizarPasta(const fs::path& pasta) {
    // A bare file name has an empty parent, which means the current folder. Syncing the folder
    // makes the rename itself durable. A folder that cannot be opened is skipped, because the file
    // data was synced already.
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
#endif

// "cb141201.rem.123.tmp" -> "cb141201.rem"; "" when the name is not a
// temporary name of ArquivoAtomico.
std::string finalDoTemporario(const std::string& nome) {
    if (!nome.ends_with(".tmp")) return {};
    const std::string semTmp = nome.substr(0, nome.size() - 4);
    const auto ponto = semTmp.rfind('.');
    if (ponto == std::string::npos || ponto + 1 == semTmp.size()) return {};
    // Everything after the last dot must be digits, so "a.rem.x1.tmp" and "a.rem..tmp" both give
    // "".
    for (std::size_t i = ponto + 1; i < semTmp.size(); ++i)
        if (semTmp[i] < '0' || semTmp[i] > '9') return {};
    return semTmp.substr(0, ponto);
}

// Whether the name ends with the extension, capitals or not.
bool temExtensao(const std::string& nome, std::string_view extensao) {
    if (extensao.empty() || nome.size() < extensao.size()) return false;
    for (std::size_t i = 0; i < extensao.size(); ++i) {
        // The cast to unsigned char keeps high Windows-1252 bytes from reaching tolower as
        // negative values.
        const auto a = std::tolower(static_cast<unsigned char>(nome[nome.size() - extensao.size() + i]));
        const auto b = std::tolower(static_cast<unsigned char>(extensao[i]));
        if (a != b) return false;
    }
    return true;
}

}  // namespace

std::string NomeArquivoRemessa(TBoleto& boleto) {
    // An empty name lets the bank compute the name; otherwise the name is joined to the folder.
    if (boleto.NomeArqRemessa().empty()) return boleto.Banco().CalcularNomeArquivoRemessa();
    return (fs::path(boleto.DirArqRemessa()) / boleto.NomeArqRemessa()).string();
}

ComposicaoRemessa::ComposicaoRemessa(TBoleto& boleto, int numeroRemessa, RemessaContexto::Destino destino,
                                     bool conferir)
    : boleto_(boleto),
      conferir_(conferir),
      remessa_(boleto.LayoutRemessa(), numeroRemessa, boleto.RemoveAcentosArqRemessa(), std::move(destino)) {
    // The mandatory data is checked before the detailed checks and the header, so no header is
    // composed for a beneficiary that lacks it.
    boleto_.ChecarDadosObrigatorios();
    if (conferir_) {
        auto problemas = ConferirCedente(boleto_, FinalidadeConferencia::Remessa);
        // Only the first problem is raised.
        if (!problemas.empty()) throw EBoletoTitulo(std::move(problemas.front()));
    }
    if (remessa_.Layout() == c240)
        boleto_.Banco().GerarRegistroHeader240(numeroRemessa, remessa_);
    else
        boleto_.Banco().GerarRegistroHeader400(numeroRemessa, remessa_);
}

void ComposicaoRemessa::Adicionar(const TTitulo& titulo, int indice) {
    if (conferir_) {
        auto problemas = ConferirTitulo(boleto_, titulo, indice, FinalidadeConferencia::Remessa);
        if (!problemas.empty()) throw EBoletoTitulo(std::move(problemas.front()));
        // Duplicates are looked for only after the title has passed its own checks. Whatever
        // Registrar returns is raised as that title's error.
        if (auto repetido = vistos_.Registrar(titulo, indice)) throw EBoletoTitulo(std::move(*repetido));
    }
    TBanco& banco = boleto_.Banco();
    const bool c240 = remessa_.Layout() == boleto::c240;
    // The record count is taken before the title so that it can be compared afterwards.
    const int antes = remessa_.Count();
    try {
        if (c240)
            banco.GerarRegistroTransacao240(titulo, remessa_);
        else
            banco.GerarRegistroTransacao400(titulo, remessa_);
    } catch (const EBoletoCampo& e) {
        // A field error is rewrapped as a plain EBoleto with the title's identification added in
        // front. Any other exception passes through unchanged.
        throw EBoleto(mensagens::noTitulo(IdentificacaoTitulo(titulo, indice), e.what()));
    }
    // A bank without this layout writes nothing for a title: refuse rather
    // than hand the bank a file without its details.
    if (remessa_.Count() == antes)
        throw EBoleto(mensagens::layoutNaoSuportado(c240 ? "CNAB240" : "CNAB400", banco.Nome()));
    // A title is counted only after its records exist, so Concluir's empty test counts titles
    // actually written.
    ++titulos_;
}

void ComposicaoRemessa::Concluir() {
    // Raising before the trailer leaves a header-only remittance unfinished.
    if (titulos_ == 0) throw EBoleto(std::string(mensagens::kListaVazia));
    if (remessa_.Layout() == c240)
        boleto_.Banco().GerarRegistroTrailler240(remessa_);
    else
        boleto_.Banco().GerarRegistroTrailler400(remessa_);
    remessa_.Finalizar();
}

std::string EscritorRemessa::gerar(int numeroRemessa, std::ostream& destino) {
    // Tested before composing, so an empty list never reaches the header.
    if (boleto_.ListadeBoletos().empty()) throw EBoleto(std::string(mensagens::kListaVazia));
    ComposicaoRemessa composicao(boleto_, numeroRemessa);
    const std::string nome = NomeArquivoRemessa(boleto_);
    int indice = 0;
    for (const auto& titulo : boleto_.ListadeBoletos()) composicao.Adicionar(*titulo, indice++);
    composicao.Concluir();
    // The stream gets nothing until Concluir has succeeded.
    const std::string& bytes = composicao.Contexto().Bytes();
    destino.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return nome;
}

std::string EscritorRemessa::gravar(int numeroRemessa) {
    if (boleto_.ListadeBoletos().empty()) throw EBoleto(std::string(mensagens::kListaVazia));
    // If a title raises, the GravacaoRemessa destructor drops the temporary file and the final
    // name is left untouched.
    GravacaoRemessa gravacao(boleto_, numeroRemessa);
    int indice = 0;
    for (const auto& titulo : boleto_.ListadeBoletos()) gravacao.Adicionar(*titulo, indice++);
    return gravacao.Concluir();
}

GravacaoRemessa::GravacaoRemessa(TBoleto& boleto, int numeroRemessa, bool substituir) : substituir_(substituir) {
    boleto.ChecarDadosObrigatorios();
    const std::string& dir = boleto.DirArqRemessa();
    // An empty folder is refused instead of writing into the current folder.
    if (dir.empty()) throw EBoleto(mensagens::diretorioInvalido(dir));
    std::error_code erro;
    // The creation error is ignored; is_directory decides whether the folder can be used.
    fs::create_directories(dir, erro);
    if (!fs::is_directory(dir, erro)) throw EBoleto(mensagens::diretorioInvalido(dir));
    ArquivoAtomico::LimparTemporarios(dir);

    nome_ = NomeArquivoRemessa(boleto);
    // symlink_status counts a dangling link as an existing file.
    if (!substituir_ && fs::exists(fs::symlink_status(nome_, erro))) throw EBoleto(mensagens::remessaJaExiste(nome_));
    arquivo_ = std::make_unique<ArquivoAtomico>(nome_);
    // The lambda holds a raw pointer. composicao_ is declared after arquivo_, so it is destroyed
    // first and the file outlives every call the lambda can make.
    composicao_ = std::make_unique<ComposicaoRemessa>(
        boleto, numeroRemessa, [arquivo = arquivo_.get()](std::string_view bloco) { arquivo->Escrever(bloco); });
}

// Defaulted here, where ArquivoAtomico is a complete type, as unique_ptr's deleter requires.
GravacaoRemessa::~GravacaoRemessa() = default;

std::string GravacaoRemessa::Concluir() {
    composicao_->Concluir();
    arquivo_->Confirmar(substituir_);
    return nome_;
}

ArquivoAtomico::ArquivoAtomico(std::string destino) : destino_(std::move(destino)) {
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 20 && !arquivo_; ++tentativa) {
        temporario_ = destino_ + "." + std::to_string(aleatorio()) + ".tmp";
        // Mode "wbx" fails when the name already exists, so a clash with another writer simply
        // tries a new random number, up to 20 times.
        arquivo_ = std::fopen(temporario_.c_str(), "wbx");
    }
    if (!arquivo_)
        throw EBoleto(
            mensagens::erroGravacao(destino_, "não foi possível criar o arquivo temporário: " + motivoDoErro(errno)));
#ifdef COBRANTEX_POSIX
    // Held until the file is closed: the next run's clean-up leaves it alone.
    ::flock(::fileno(arquivo_), LOCK_EX | LOCK_NB);
#endif
}

ArquivoAtomico::~ArquivoAtomico() {
    if (arquivo_) std::fclose(arquivo_);
    // The file is removed unless Confirmar cleared temporario_ after renaming it.
    if (!temporario_.empty()) std::remove(temporario_.c_str());
}

void ArquivoAtomico::Escrever(std::string_view bytes) {
    // A short write raises, and the error text comes from errno.
    if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo_) != bytes.size())
        throw EBoleto(mensagens::erroGravacao(destino_, motivoDoErro(errno)));
}

void ArquivoAtomico::Confirmar(bool substituir) {
    // The data reaches the disk before the name does, so a power cut never
    // leaves a complete name over incomplete data.
    bool gravado = std::fflush(arquivo_) == 0;
    int erroGravacao = gravado ? 0 : errno;
#ifdef COBRANTEX_POSIX
    // fsync runs only when the flush succeeded, so the first error is the one reported.
    if (gravado && ::fsync(::fileno(arquivo_)) != 0) {
        gravado = false;
        erroGravacao = errno;
    }
#endif
    const bool fechado = std::fclose(arquivo_) == 0;
    // The pointer is cleared before any throw, so the destructor never closes the file twice but
    // still removes the temporary file.
    arquivo_ = nullptr;
    if (!gravado || !fechado) throw EBoleto(mensagens::erroGravacao(destino_, motivoDoErro(erroGravacao)));
    std::error_code erro;
    // Checked again at commit, because the final name may have appeared since the constructor ran.
    if (!substituir && fs::exists(fs::symlink_status(destino_, erro)))
        throw EBoleto(mensagens::remessaJaExiste(destino_));
    fs::rename(temporario_, destino_, erro);
    if (erro) throw EBoleto(mensagens::erroGravacao(destino_, erro.message()));
    // Clearing the name keeps the destructor from deleting the renamed file.
    temporario_.clear();
#ifdef COBRANTEX_POSIX
    sincronizarPasta(fs::path(destino_).parent_path());
#endif
}

void ArquivoAtomico::LimparTemporarios(const std::string& pasta) {
    LimparTemporarios(pasta, ".rem");
}

void ArquivoAtomico::LimparTemporarios(const std::string& pasta, std::string_view extensao) {
    std::error_code erro;
    // An error while listing ends the loop quietly, so a missing folder removes nothing.
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        // "cb141201.REM.42.tmp" matches ".rem", because the extension test ignores case.
        if (!temExtensao(finalDoTemporario(nome), extensao) || !it->is_regular_file(erro)) continue;
#ifdef COBRANTEX_POSIX
        // A writer still running holds its lock; one that was killed does not.
        const int fd = ::open(it->path().c_str(), O_RDONLY);
        if (fd < 0) continue;
        // The non-blocking lock succeeds only when no running writer holds the file.
        const bool livre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (livre) fs::remove(it->path(), erro);
        ::close(fd);
#else
        // Without locks, only files an hour old are surely abandoned.
        const auto idade = fs::file_time_type::clock::now() - it->last_write_time(erro);
        // Anything older than one hour is removed.
        if (!erro && idade > std::chrono::hours(1)) fs::remove(it->path(), erro);
#endif
    }
}

std::string TBoleto::GerarRemessa(int NumeroRemessa) {
    // Writes the file to disk and returns its path.
    return EscritorRemessa(*this).gravar(NumeroRemessa);
}

std::string TBoleto::GerarRemessaStream(int NumeroRemessa, std::ostream& Stream) {
    // Composes the file in memory and returns the name only.
    return EscritorRemessa(*this).gerar(NumeroRemessa, Stream);
}

}  // namespace boleto
