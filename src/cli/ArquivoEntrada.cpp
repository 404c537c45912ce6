/*
 * Gives the command-line tools the bytes of an input file, followed by the zeroed padding that the
 * simdjson parser may read past the end. ConferirArquivoEntrada vets the path first so a bad path
 * gets a Portuguese reason. The file is then mapped read-only when its last page leaves at least
 * SIMDJSON_PADDING spare bytes; otherwise it is read into the owned padded_string copia_. dados_
 * points either into the map or into copia_, so a move must re-aim it.
 */
#include "ArquivoEntrada.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "ValoresJson.h"

namespace cobrantex::cli {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void recusarArquivo(const std::string& caminho, const std::string& oQue, const std::string& motivo) {
    throw ErroEntrada(oQue + " \"" + caminho + "\": " + motivo);
}

// Turns an errno from open, fstat or read into the wording of the refusal message; codes not
// listed fall back to the strerror text.
std::string motivoDeAbertura(int erro) {
    switch (erro) {
        case EACCES:
        case EPERM:
            return "sem permissão de leitura";
        case ENOENT:
            return "arquivo não encontrado";
        case EISDIR:
            return "é uma pasta, não um arquivo";
        default:
            return std::string("não foi possível ler (") + std::strerror(erro) + ")";
    }
}

}  // namespace

void ConferirArquivoEntrada(const std::string& caminho, const std::string& oQue) {
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    // A missing file is tested before the error code because fs::status reports it both as
    // file_type::not_found and through erro, and the plainer message should win.
    if (estado.type() == fs::file_type::not_found) recusarArquivo(caminho, oQue, "arquivo não encontrado");
    if (erro) recusarArquivo(caminho, oQue, "não foi possível consultar (" + erro.message() + ")");
    if (estado.type() == fs::file_type::directory) recusarArquivo(caminho, oQue, "é uma pasta, não um arquivo");
    if (estado.type() != fs::file_type::regular)
        recusarArquivo(caminho, oQue, "não é um arquivo comum (dispositivo, pipe ou soquete)");
    // Opening for reading catches permission problems that the status alone does not show; the
    // handle is closed at once.
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) recusarArquivo(caminho, oQue, motivoDeAbertura(errno));
    std::fclose(f);
}

BytesEntrada::BytesEntrada(std::string_view copia) : copia_(copia) {
    dados_ = copia_.data();
    tamanho_ = copia_.size();
    capacidade_ = tamanho_ + simdjson::SIMDJSON_PADDING;
}

BytesEntrada::BytesEntrada(const std::string& caminho, const std::string& oQue) {
    ConferirArquivoEntrada(caminho, oQue);
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) recusarArquivo(caminho, oQue, motivoDeAbertura(errno));
    struct stat estado {};
    if (::fstat(fd, &estado) != 0) {
        const int erro = errno;
        ::close(fd);
        recusarArquivo(caminho, oQue, motivoDeAbertura(erro));
    }
    const auto tamanho = static_cast<std::size_t>(estado.st_size);
    const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounds the size up to whole pages: with 4096-byte pages, a 5000-byte file maps 8192 bytes,
    // leaving 3192 zeroed bytes after the data.
    const std::size_t mapeado = (tamanho + pagina - 1) / pagina * pagina;
    // The rest of the last page reads as zeros: room enough for the scanner.
    if (tamanho > 0 && mapeado - tamanho >= simdjson::SIMDJSON_PADDING) {
        // Only reached for a non-empty file, since mapping zero bytes fails; MAP_POPULATE reads
        // the pages in now rather than on first touch.
        void* mapa = ::mmap(nullptr, mapeado, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        // When mapping fails, the descriptor stays open and the code falls through to reading a
        // copy.
        if (mapa != MAP_FAILED) {
            ::close(fd);
            mapa_ = mapa;
            tamanhoMapa_ = mapeado;
            dados_ = static_cast<const char*>(mapa);
            tamanho_ = tamanho;
            capacidade_ = mapeado;
            return;
        }
    }
    copia_ = simdjson::padded_string(tamanho);
    std::size_t lidos = 0;
    // read may return fewer bytes than asked, so it loops. A 0 before the expected size, for
    // example from a file that shrank, is reported as EIO.
    while (lidos < tamanho) {
        const ssize_t n = ::read(fd, copia_.data() + lidos, tamanho - lidos);
        if (n <= 0) {
            const int erro = n < 0 ? errno : EIO;
            ::close(fd);
            recusarArquivo(caminho, oQue, motivoDeAbertura(erro));
        }
        lidos += static_cast<std::size_t>(n);
    }
    ::close(fd);
    dados_ = copia_.data();
    tamanho_ = tamanho;
    capacidade_ = tamanho + simdjson::SIMDJSON_PADDING;
}

BytesEntrada::~BytesEntrada() {
    if (mapa_) ::munmap(mapa_, tamanhoMapa_);
}

BytesEntrada::BytesEntrada(BytesEntrada&& outro) noexcept {
    *this = std::move(outro);
}

// copiado tells whether dados_ must follow copia_ to its new place or can keep pointing into the
// other object's map. This object's own map is released first. The source is left empty with no
// map, so its destructor unmaps nothing.
BytesEntrada& BytesEntrada::operator=(BytesEntrada&& outro) noexcept {
    if (this == &outro) return *this;
    if (mapa_) ::munmap(mapa_, tamanhoMapa_);
    const bool copiado = outro.dados_ == outro.copia_.data();
    copia_ = std::move(outro.copia_);
    dados_ = copiado ? copia_.data() : outro.dados_;
    tamanho_ = outro.tamanho_;
    capacidade_ = outro.capacidade_;
    mapa_ = outro.mapa_;
    tamanhoMapa_ = outro.tamanhoMapa_;
    outro.mapa_ = nullptr;
    outro.dados_ = "";
    outro.tamanho_ = outro.capacidade_ = outro.tamanhoMapa_ = 0;
    return *this;
}

}  // namespace cobrantex::cli
