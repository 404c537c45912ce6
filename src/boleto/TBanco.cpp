/*
 * Builds the engine's bank with the registry's class for cobNenhum and swaps that class when the
 * collection type changes, keeping the payment-place cache in step.
 */
#include "TBanco.h"

#include "BancoRegistro.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

TBanco::TBanco(TBoleto& AOwner) : boleto_(&AOwner), bancoClass_(BancoRegistro::criar(cobNenhum, *this)) {}

TBanco::~TBanco() = default;

void TBanco::setTipoCobranca(TTipoCobranca valor) {
    if (valor == tipoCobranca_) return;
    // Build the new class first: if that fails the engine keeps its bank.
    auto nova = BancoRegistro::criar(valor, *this);
    // Compared against the outgoing class before it is replaced. A cache equal to its default is
    // dropped so the next read takes the new bank's text; a text the caller assigned survives.
    if (localPagamento_ == bancoClass_->LocalPagamento()) localPagamento_.clear();
    bancoClass_ = std::move(nova);
    tipoCobranca_ = valor;
}

std::string TBanco::LocalPagamento() {
    if (localPagamento_.empty()) localPagamento_ = bancoClass_->LocalPagamento();
    return localPagamento_;
}

void TBanco::setLocalPagamento(const std::string& valor) {
    std::string_view v = valor;
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= ' ') v.remove_suffix(1);
    localPagamento_ = std::string(v);
}

}  // namespace boleto
