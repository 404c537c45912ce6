/*
 * Holds a checked return file as line views into bytes it keeps alive, and what a bank's reader
 * found: titles made by the engine with its defaults and a copy of the beneficiary, kept apart
 * from the engine.
 */
#include "ArquivoRetorno.h"

#include "TBoleto.h"

namespace boleto {

ArquivoRetorno::ArquivoRetorno(std::string nome, std::shared_ptr<const std::string> bytes,
                               std::vector<std::string_view> linhas, TLayoutRemessa layout)
    : nome_(std::move(nome)), bytes_(std::move(bytes)), linhas_(std::move(linhas)), layout_(layout) {}

RetornoResultado::RetornoResultado(TBoleto& boleto) : Cedente(boleto.Cedente()), boleto_(&boleto) {}

TTitulo& RetornoResultado::CriarTitulo() {
    titulos_.push_back(boleto_->NovoTitulo());
    return *titulos_.back();
}

}  // namespace boleto
