#include "VerificacaoRemessa.h"

#include <string_view>

#include "ConferenciaTitulos.h"
#include "EBoleto.h"
#include "EscritorRemessa.h"
#include "Mensagens.h"
#include "TBoleto.h"

namespace boleto {

namespace {

// The writer names the title in front of a message; here it has its own
// column.
std::string semTitulo(std::string mensagem, const std::string& identificacao) {
    const std::string prefixo = mensagens::noTitulo(identificacao, "");
    if (mensagem.starts_with(prefixo)) mensagem.erase(0, prefixo.size());
    return mensagem;
}

}  // namespace

VerificacaoRemessa::VerificacaoRemessa(TBoleto& boleto, int numeroRemessa) : boleto_(boleto) {
    for (const auto& p : ConferirCedente(boleto, FinalidadeConferencia::Remessa))
        problemas_.push_back({-1, {}, p.Mensagem()});
    // With the beneficiary's problems listed, building the header would only
    // repeat them.
    if (!problemas_.empty()) return;
    try {
        // Records are composed and dropped: nothing reaches a file. The
        // checks are collected here, all of them, instead of raised.
        composicao_ = std::make_unique<ComposicaoRemessa>(
            boleto, numeroRemessa, [](std::string_view) {}, /*conferir=*/false);
    } catch (const EBoleto& e) {
        problemas_.push_back({-1, {}, e.what()});
    }
}

VerificacaoRemessa::~VerificacaoRemessa() = default;

void VerificacaoRemessa::Verificar(const TTitulo& titulo, int indice) {
    algumTitulo_ = true;
    auto conferidos = ConferirTitulo(boleto_, titulo, indice, FinalidadeConferencia::Remessa);
    if (auto repetido = vistos_.Registrar(titulo, indice)) conferidos.push_back(std::move(*repetido));
    for (const auto& p : conferidos) Anotar(indice, p.titulo, semTitulo(p.Mensagem(), p.titulo));
    // Records built from refused values would only repeat the problems.
    if (!conferidos.empty() || !composicao_) return;
    try {
        composicao_->Adicionar(titulo, indice);
    } catch (const EBoleto& e) {
        const std::string identificacao = IdentificacaoTitulo(titulo, indice);
        problemas_.push_back({indice, identificacao, semTitulo(e.what(), identificacao)});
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
