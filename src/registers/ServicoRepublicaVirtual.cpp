/*
 * Asks the República Virtual CEP service for an address and turns its JSON answer into a
 * RespostaCep. requisicao builds the query URL on the given base. interpreta maps HTTP errors,
 * unparsable bodies, the service's result code and a missing city or state either to a FalhaCep or
 * to one address.
 */
#include "registers/ServicoRepublicaVirtual.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The service sends the result as text ("1"); a number is read the same way.
int resultado(const QJsonValue& valor) {
    // Text that is not an integer gives -1, which interpreta treats as an invalid response.
    if (valor.isDouble()) return valor.toInt(-1);
    bool numero = false;
    const int lido = valor.toString().trimmed().toInt(&numero);
    return numero ? lido : -1;
}

}  // namespace

QString ServicoRepublicaVirtual::nome() const {
    return QStringLiteral("República Virtual");
}

QUrl ServicoRepublicaVirtual::urlBasePadrao() const {
    return QUrl(QStringLiteral("https://cep.republicavirtual.com.br"));
}

QNetworkRequest ServicoRepublicaVirtual::requisicao(const QUrl& base, const QString& cep) const {
    QUrl url = comCaminho(base, QStringLiteral("/web_cep.php"));
    QUrlQuery consulta;
    // The CEP is percent-encoded before it goes into the query.
    consulta.addQueryItem(QStringLiteral("cep"), QString::fromLatin1(QUrl::toPercentEncoding(cep)));
    consulta.addQueryItem(QStringLiteral("formato"), QStringLiteral("json"));
    url.setQuery(consulta);
    return requisicaoPadrao(url, "application/json");
}

RespostaCep ServicoRepublicaVirtual::interpreta(int statusHttp, const QByteArray& corpo,
                                                const QByteArray& tipoConteudo) const {
    // Any status of 400 or more is reported by erroHttp without reading the body.
    if (statusHttp >= 400) return erroHttp(statusHttp);
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(textoDaResposta(corpo, tipoConteudo).toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        return RespostaCep::de(FalhaCep::RespostaInvalida);

    const QJsonObject o = documento.object();
    const int codigo = resultado(o.value(QLatin1String("resultado")));
    // Result 0 means not found, 1 and 2 are answers, and any other code, including -1, is invalid.
    if (codigo == 0) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
    if (codigo != 1 && codigo != 2) return RespostaCep::de(FalhaCep::RespostaInvalida);

    const QString cidade = o.value(QLatin1String("cidade")).toString().trimmed();
    const QString uf = o.value(QLatin1String("uf")).toString().trimmed();
    if (cidade.isEmpty() || uf.size() != 2) return RespostaCep::de(FalhaCep::RespostaInvalida);
    // Result 2 gives only the city and state; result 1 also fills the street type, street and
    // neighbourhood.
    if (codigo == 2) return RespostaCep::com({EnderecoCep::deTextos({}, {}, {}, cidade, uf)});
    return RespostaCep::com({EnderecoCep::deTextos(o.value(QLatin1String("tipo_logradouro")).toString(),
                                                   o.value(QLatin1String("logradouro")).toString(),
                                                   o.value(QLatin1String("bairro")).toString(), cidade, uf)});
}
