/*
 * Builds the ViaCEP request for a CEP and reads its JSON answer into addresses. interpreta turns
 * HTTP error statuses into failures first. It then takes either a single object, refused as
 * unknown when it carries the "erro" flag, or an array of objects. Each element goes through
 * endereco, and one bad element fails the whole answer.
 */
#include "cep/ServicoViaCep.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace {

// The flag counts when it is JSON true or the text "true" in any letter case; a missing key or any
// other value means the object is an address.
bool avisaDesconhecido(const QJsonObject& objeto) {
    const QJsonValue erro = objeto.value(QLatin1String("erro"));
    return erro.toBool() || erro.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// A non-object element yields nullopt, which interpreta reports as an invalid answer. Missing keys
// read as empty text, and the street type, the first argument, is always left empty.
std::optional<EnderecoCep> endereco(const QJsonValue& valor) {
    if (!valor.isObject()) return std::nullopt;
    const QJsonObject o = valor.toObject();
    const auto texto = [&o](const char* nome) { return o.value(QLatin1String(nome)).toString(); };
    return EnderecoCep::deTextos({}, texto("logradouro"), texto("bairro"), texto("localidade"), texto("uf"),
                                 texto("complemento"));
}

}  // namespace

QString ServicoViaCep::nome() const {
    return QStringLiteral("ViaCEP");
}

QUrl ServicoViaCep::urlBasePadrao() const {
    return QUrl(QStringLiteral("https://viacep.com.br"));
}

QNetworkRequest ServicoViaCep::requisicao(const QUrl& base, const QString& cep) const {
    const QString segmento = QString::fromLatin1(QUrl::toPercentEncoding(cep));
    return requisicaoPadrao(comCaminho(base, QStringLiteral("/ws/%1/json/").arg(segmento)), "application/json");
}

RespostaCep ServicoViaCep::interpreta(int statusHttp, const QByteArray& corpo, const QByteArray& tipoConteudo) const {
    // Statuses of 400 and above are answered without looking at the body.
    if (statusHttp >= 400) return erroHttp(statusHttp);
    const std::optional<QJsonDocument> lido = documentoJson(corpo, tipoConteudo);
    if (!lido) return RespostaCep::de(FalhaCep::RespostaInvalida);
    const QJsonDocument& documento = *lido;

    QJsonArray lista;
    if (documento.isObject()) {
        if (avisaDesconhecido(documento.object())) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
        lista.append(documento.object());
    } else if (documento.isArray()) {
        lista = documento.array();
        // An empty array means no address matched, so it is reported as not found rather than
        // invalid.
        if (lista.isEmpty()) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
    } else {
        return RespostaCep::de(FalhaCep::RespostaInvalida);
    }

    EnderecosCep enderecos;
    for (const QJsonValue& valor : lista) {
        const std::optional<EnderecoCep> lido = endereco(valor);
        if (!lido) return RespostaCep::de(FalhaCep::RespostaInvalida);
        enderecos.append(*lido);
    }
    return RespostaCep::com(enderecos);
}
