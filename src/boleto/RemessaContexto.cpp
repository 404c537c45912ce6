#include "RemessaContexto.h"

#include "EBoleto.h"
#include "Mensagens.h"

namespace boleto {

RemessaContexto::RemessaContexto(TLayoutRemessa layout, int numeroRemessa)
    : layout_(layout), numeroRemessa_(numeroRemessa) {}

void RemessaContexto::Adicionar(Registro registro) {
    Adicionar(registro.extrair());
}

void RemessaContexto::Adicionar(std::string linha) {
    if (linha.size() != static_cast<std::size_t>(TamanhoRegistro()))
        throw EBoleto(mensagens::registroTamanhoInvalido(Count() + 1, linha.size(), TamanhoRegistro()));
    linhas_.push_back(std::move(linha));
}

}  // namespace boleto
