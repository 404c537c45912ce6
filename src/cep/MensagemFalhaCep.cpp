/*
 * Builds the clerk's message for a failed postal-code lookup. Each FalhaCep kind has a fixed
 * sentence, filled with the service name, the formatted code or the detail. When the failure lies
 * with the service, the service's own notice is appended.
 */
#include "cep/MensagemFalhaCep.h"

#include "cep/Cep.h"

namespace {

QString texto(FalhaCep falha, const QString& servico, const QString& cep, const QString& detalhe) {
    switch (falha) {
        case FalhaCep::Nenhuma:
            return {};
        case FalhaCep::CepInvalido:
            return QStringLiteral("CEP inválido: informe os 8 dígitos do CEP.");
        case FalhaCep::CepNaoEncontrado:
            // cepFormatado shows "01001000" as "01001-000"; a value of another length appears
            // unchanged.
            return QStringLiteral("CEP %1 não encontrado pelo serviço %2. Confira o CEP ou preencha o endereço.")
                .arg(cepFormatado(cep), servico);
        case FalhaCep::ServicoInacessivel:
            return QStringLiteral(
                       "Não foi possível conectar ao serviço de CEP %1 (%2). Verifique a conexão com a internet e "
                       "tente novamente.")
                .arg(servico, detalhe);
        case FalhaCep::SemResposta:
            return QStringLiteral("O serviço de CEP %1 não respondeu a tempo. Tente novamente em instantes.")
                .arg(servico);
        case FalhaCep::RespostaInvalida:
            return QStringLiteral(
                       "O serviço de CEP %1 enviou uma resposta que não pôde ser lida. Tente novamente mais tarde ou "
                       "escolha outro serviço de CEP em Configurações.")
                .arg(servico);
        case FalhaCep::ErroServico:
            return QStringLiteral("O serviço de CEP %1 respondeu com erro (%2). Tente novamente mais tarde.")
                .arg(servico, detalhe);
        case FalhaCep::ServicoDescontinuado:
            return QStringLiteral(
                       "O serviço de CEP %1 foi descontinuado e não responde mais. Escolha outro serviço de CEP em "
                       "Configurações.")
                .arg(servico);
    }
    // Reached only for a value outside the enumerators, e.g. one cast from an integer; it gives an
    // empty message, as Nenhuma does.
    return {};
}

}  // namespace

QString mensagemFalhaCep(FalhaCep falha, const QString& servico, const QString& cep, const QString& detalhe,
                         const QString& aviso) {
    const QString mensagem = texto(falha, servico, cep, detalhe);
    // The notice goes only with ServicoInacessivel, SemResposta, RespostaInvalida and ErroServico.
    // A bad or unknown code is the clerk's matter, and the text for ServicoDescontinuado already
    // sends the clerk to another service.
    const bool falhaDoServico = falha != FalhaCep::Nenhuma && falha != FalhaCep::CepInvalido &&
                                falha != FalhaCep::CepNaoEncontrado && falha != FalhaCep::ServicoDescontinuado;
    if (falhaDoServico && !aviso.isEmpty()) return mensagem + u' ' + aviso;
    return mensagem;
}
