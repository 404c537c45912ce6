/*
 * Asks the ViaCEP service about a CEP and turns its JSON into a list of addresses or a FalhaCep.
 * The CEP becomes a path segment of the request. interpreta accepts one object or an array of
 * objects, and endereco checks and converts each one.
 */
#include "registers/ServicoViaCep.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace {

bool avisaDesconhecido(const QJsonObject& objeto) {
    const QJsonValue erro = objeto.value(QLatin1String("erro"));
    // The flag counts when it is the boolean true or the text "true" in any case.
    return erro.toBool() || erro.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// An address needs at least its city and a two-letter state; anything else is
// not an answer the payer register can use.
std::optional<EnderecoCep> endereco(const QJsonValue& valor) {
    if (!valor.isObject()) return std::nullopt;
    const QJsonObject o = valor.toObject();
    const QString municipio = o.value(QLatin1String("localidade")).toString().trimmed();
    const QString uf = o.value(QLatin1String("uf")).toString().trimmed();
    if (municipio.isEmpty() || uf.size() != 2) return std::nullopt;
    return EnderecoCep::deTextos({}, o.value(QLatin1String("logradouro")).toString(),
                                 o.value(QLatin1String("bairro")).toString(), municipio, uf,
                                 o.value(QLatin1String("complemento")).toString());
}

}  // namespace

QString ServicoViaCep::nome() const {
    return QStringLiteral("ViaCEP");
}

QUrl ServicoViaCep::urlBasePadrao() const {
    return QUrl(QStringLiteral("https://viacep.com.br"));
}

QNetworkRequest ServicoViaCep::requisicao(const QUrl& base, const QString& cep) const {
    // For example, "01001000" gives the path /ws/01001000/json/; the encoding keeps a slash or a
    // space from breaking the path.
    const QString segmento = QString::fromLatin1(QUrl::toPercentEncoding(cep));
    return requisicaoPadrao(comCaminho(base, QStringLiteral("/ws/%1/json/").arg(segmento)), "application/json");
}

RespostaCep ServicoViaCep::interpreta(int statusHttp, const QByteArray& corpo, const QByteArray& tipoConteudo) const {
    if (statusHttp >= 400) return erroHttp(statusHttp);
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(textoDaResposta(corpo, tipoConteudo).toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError) return RespostaCep::de(FalhaCep::RespostaInvalida);

    QJsonArray lista;
    // A single object becomes a one-item list unless it carries the erro flag. An empty array
    // means not found, and any other JSON is invalid.
    if (documento.isObject()) {
        if (avisaDesconhecido(documento.object())) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
        lista.append(documento.object());
    } else if (documento.isArray()) {
        lista = documento.array();
        if (lista.isEmpty()) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
    } else {
        return RespostaCep::de(FalhaCep::RespostaInvalida);
    }

    EnderecosCep enderecos;
    for (const QJsonValue& valor : lista) {
        const std::optional<EnderecoCep> lido = endereco(valor);
        // One unusable entry makes the whole answer invalid rather than returning the others.
        if (!lido) return RespostaCep::de(FalhaCep::RespostaInvalida);
        enderecos.append(*lido);
    }
    return RespostaCep::com(enderecos);
}
