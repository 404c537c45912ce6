#include "VerificacaoRemessa.h"

#include <string_view>

#include "EBoleto.h"
#include "EscritorRemessa.h"
#include "Mensagens.h"
#include "TBoleto.h"

namespace boleto {

VerificacaoRemessa::VerificacaoRemessa(TBoleto& boleto, int numeroRemessa) {
    try {
        // Records are composed and dropped: nothing reaches a file.
        composicao_ = std::make_unique<ComposicaoRemessa>(boleto, numeroRemessa, [](std::string_view) {});
    } catch (const EBoleto& e) {
        problemas_.push_back({-1, {}, e.what()});
    }
}

VerificacaoRemessa::~VerificacaoRemessa() = default;

void VerificacaoRemessa::Verificar(const TTitulo& titulo, int indice) {
    algumTitulo_ = true;
    if (!composicao_) return;  // without a header there is nothing to build on
    try {
        composicao_->Adicionar(titulo, indice);
    } catch (const EBoleto& e) {
        std::string mensagem = e.what();
        // The writer names the title in front of the message; here it has
        // its own column.
        const std::string prefixo = mensagens::noTitulo(IdentificacaoTitulo(titulo, indice), "");
        if (mensagem.starts_with(prefixo)) mensagem.erase(0, prefixo.size());
        problemas_.push_back({indice, IdentificacaoTitulo(titulo, indice), std::move(mensagem)});
    }
}

void VerificacaoRemessa::Anotar(int indice, std::string titulo, std::string mensagem) {
    algumTitulo_ = true;
    problemas_.push_back({indice, std::move(titulo), std::move(mensagem)});
}

std::vector<ProblemaRemessa> VerificacaoRemessa::Concluir() {
    if (!algumTitulo_) {
        problemas_.push_back({-1, {}, std::string(mensagens::kListaVazia)});
    } else if (composicao_ && composicao_->Titulos() > 0) {
        try {
            composicao_->Concluir();
        } catch (const EBoleto& e) {
            problemas_.push_back({-1, {}, e.what()});
        }
    }
    return std::move(problemas_);
}

std::vector<ProblemaRemessa> VerificacaoRemessa::VerificarLista(TBoleto& boleto, int numeroRemessa) {
    VerificacaoRemessa verificacao(boleto, numeroRemessa);
    int indice = 0;
    for (const auto& titulo : boleto.ListadeBoletos()) verificacao.Verificar(*titulo, indice++);
    return verificacao.Concluir();
}

}  // namespace boleto
