/*
 * Resolves an occurrence's text and bank code through the title's current bank, preferring the
 * code read from a return over the code derived from the type.
 */
#include "TOcorrencia.h"

#include "Mensagens.h"
#include "TBoleto.h"
#include "TTitulo.h"
#include "Texto.h"

namespace boleto {

std::string TOcorrencia::Descricao() const {
    TBanco& banco = titulo_->Boleto().Banco();
    if (codigoOriginal_.empty()) return banco.TipoOcorrenciaToDescricao(tipo_);
    if (!catalogada_) return codigoOriginal_ + " - " + std::string(mensagens::kOcorrenciaNaoCatalogada);
    // A catalogued code that does not parse as a number is looked up as 0.
    return banco.BancoClass().DescricaoOcorrencia(static_cast<int>(InteiroDe(codigoOriginal_).value_or(0)));
}

std::string TOcorrencia::CodigoBanco() const {
    if (!codigoOriginal_.empty()) return codigoOriginal_;
    return titulo_->Boleto().Banco().TipoOCorrenciaToCod(tipo_);
}

}  // namespace boleto
