/*
 * Collects a run's records into one byte buffer. Adicionar checks each line's length and, for CNAB
 * 240, its segment numbering. It strips accents from the new bytes only, appends CR LF and, with a
 * destination, flushes the buffer once it reaches the block size. Finalizar must follow the last
 * record so a partial block reaches the destination; without one the buffer is never cleared.
 */
#include "RemessaContexto.h"

#include "EBoleto.h"
#include "Mensagens.h"
#include "RemoveAcentos.h"

namespace boleto {

namespace {
// Flush threshold of 1 048 576 bytes. The buffer is below it before an append and a line adds at
// most 402 bytes, so the extra 512 reserved by the constructor means no reallocation.
constexpr std::size_t kBloco = 1u << 20;
}

RemessaContexto::RemessaContexto(TLayoutRemessa layout, int numeroRemessa, bool removerAcentos, Destino destino)
    : layout_(layout), numeroRemessa_(numeroRemessa), removerAcentos_(removerAcentos), destino_(std::move(destino)) {
    if (destino_) bytes_.reserve(kBloco + 512);
}

void RemessaContexto::Adicionar(std::string_view linha) {
    // Checked before anything is appended, so a rejected line leaves the buffer and Count()
    // unchanged.
    if (linha.size() != static_cast<std::size_t>(TamanhoRegistro()))
        throw EBoleto(mensagens::registroTamanhoInvalido(Count() + 1, linha.size(), TamanhoRegistro()));
    if (layout_ == c240) conferirNumeracao240(linha);
    // Start of the new line, so accent removal touches this record only and not earlier ones.
    const std::size_t inicio = bytes_.size();
    bytes_.append(linha);
    if (removerAcentos_) RemoverAcentosCp1252(bytes_, inicio);
    bytes_ += "\r\n";
    ++quantidade_;
    // Example: 240-byte records plus CR LF take 242 bytes, so the first hand-over comes at record
    // 4 333 (4 333 × 242 = 1 048 586).
    if (destino_ && bytes_.size() >= kBloco) {
        destino_(bytes_);
        bytes_.clear();
    }
}

// Every CNAB 240 layout numbers its segments from 1 in each batch and counts
// them in the batch trailer; a slip in any bank's writer stops the run here
// instead of reaching the bank.
void RemessaContexto::conferirNumeracao240(std::string_view linha) {
    // A non-digit makes the field -1, which never equals the expected count (0 or more), so a
    // malformed number always raises.
    const auto numero = [&](std::size_t posicao, std::size_t tamanho) {
        long long v = 0;
        for (char c : linha.substr(posicao - 1, tamanho)) {
            if (c < '0' || c > '9') return -1LL;
            v = v * 10 + (c - '0');
        }
        return v;
    };
    switch (linha[7]) {
        case '1':
            // The counter holds the sequence expected for the next segment, so a batch header
            // restarts it at 1.
            registrosDoLote_ = 1;
            break;
        case '3':
            if (numero(9, 5) != registrosDoLote_)
                throw EBoleto(mensagens::sequenciaRemessaErrada(Count() + 1, linha.substr(8, 5), registrosDoLote_));
            ++registrosDoLote_;
            break;
        case '5':
            // The trailer count includes the header and itself. Example: after three segments the
            // counter is 4, so the trailer must read 000005.
            if (numero(18, 6) != registrosDoLote_ + 1)
                throw EBoleto(
                    mensagens::sequenciaRemessaErrada(Count() + 1, linha.substr(17, 6), registrosDoLote_ + 1));
            break;
        default:
            break;
    }
}

void RemessaContexto::Finalizar() {
    if (destino_ && !bytes_.empty()) {
        destino_(bytes_);
        bytes_.clear();
    }
}

}  // namespace boleto
