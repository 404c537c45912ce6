#include "TOcorrencia.h"

#include "Mensagens.h"
#include "TBoleto.h"
#include "TTitulo.h"
#include "Texto.h"

namespace boleto {

namespace {

// "02" and "2" are the same bank code.
bool mesmoCodigo(const std::string& a, const std::string& b) {
    const auto x = InteiroDe(a), y = InteiroDe(b);
    if (x && y) return *x == *y;
    return Aparar(a) == Aparar(b);
}

}  // namespace

bool TOcorrencia::Catalogada() const {
    if (codigoOriginal_.empty()) return true;
    return mesmoCodigo(titulo_->Boleto().Banco().TipoOCorrenciaToCod(tipo_), codigoOriginal_);
}

std::string TOcorrencia::Descricao() const {
    if (!Catalogada()) return codigoOriginal_ + " - " + std::string(mensagens::kOcorrenciaNaoCatalogada);
    return titulo_->Boleto().Banco().TipoOcorrenciaToDescricao(tipo_);
}

std::string TOcorrencia::CodigoBanco() const {
    if (!codigoOriginal_.empty()) return codigoOriginal_;
    return titulo_->Boleto().Banco().TipoOCorrenciaToCod(tipo_);
}

}  // namespace boleto
