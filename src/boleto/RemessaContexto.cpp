#include "RemessaContexto.h"

#include "EBoleto.h"
#include "Mensagens.h"
#include "RemoveAcentos.h"

namespace boleto {

namespace {
constexpr std::size_t kBloco = 1u << 20;
}

RemessaContexto::RemessaContexto(TLayoutRemessa layout, int numeroRemessa, bool removerAcentos, Destino destino)
    : layout_(layout), numeroRemessa_(numeroRemessa), removerAcentos_(removerAcentos), destino_(std::move(destino)) {
    if (destino_) bytes_.reserve(kBloco + 512);
}

void RemessaContexto::Adicionar(std::string_view linha) {
    if (linha.size() != static_cast<std::size_t>(TamanhoRegistro()))
        throw EBoleto(mensagens::registroTamanhoInvalido(Count() + 1, linha.size(), TamanhoRegistro()));
    const std::size_t inicio = bytes_.size();
    bytes_.append(linha);
    if (removerAcentos_) RemoverAcentosCp1252(bytes_, inicio);
    bytes_ += "\r\n";
    ++quantidade_;
    if (destino_ && bytes_.size() >= kBloco) {
        destino_(bytes_);
        bytes_.clear();
    }
}

void RemessaContexto::Finalizar() {
    if (destino_ && !bytes_.empty()) {
        destino_(bytes_);
        bytes_.clear();
    }
}

}  // namespace boleto
