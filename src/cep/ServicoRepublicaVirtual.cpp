/*
 * Asks the República Virtual service for a code with a GET of web_cep.php in JSON, and reads its
 * "resultado" field. A 0 means an unknown code, 1 a full address and 2 a code covering a whole
 * city; any other value is unreadable.
 */
#include "cep/ServicoRepublicaVirtual.h"

#include <QJsonObject>
#include <QUrlQuery>

namespace {

// The service sends the result as text ("1"); a number is read the same way.
int resultado(const QJsonValue& valor) {
    // -1, which no branch of interpreta accepts, stands for anything that is not a number; a text
    // such as " 2 " is trimmed before it is read.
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
    consulta.addQueryItem(QStringLiteral("cep"), QString::fromLatin1(QUrl::toPercentEncoding(cep)));
    consulta.addQueryItem(QStringLiteral("formato"), QStringLiteral("json"));
    url.setQuery(consulta);
    return requisicaoPadrao(url, "application/json");
}

RespostaCep ServicoRepublicaVirtual::interpreta(int statusHttp, const QByteArray& corpo,
                                                const QByteArray& tipoConteudo) const {
    // The status is checked before the body, so an error page is reported as an HTTP error and not
    // as an unreadable answer.
    if (statusHttp >= 400) return erroHttp(statusHttp);
    const std::optional<QJsonDocument> documento = documentoJson(corpo, tipoConteudo);
    if (!documento || !documento->isObject()) return RespostaCep::de(FalhaCep::RespostaInvalida);

    const QJsonObject o = documento->object();
    const auto texto = [&o](const char* nome) { return o.value(QLatin1String(nome)).toString(); };
    const int codigo = resultado(o.value(QLatin1String("resultado")));
    if (codigo == 0) return RespostaCep::de(FalhaCep::CepNaoEncontrado);
    if (codigo != 1 && codigo != 2) return RespostaCep::de(FalhaCep::RespostaInvalida);

    // A code that covers a whole city carries only the city and the state.
    const std::optional<EnderecoCep> endereco =
        codigo == 2 ? EnderecoCep::deTextos({}, {}, {}, texto("cidade"), texto("uf"))
                    : EnderecoCep::deTextos(texto("tipo_logradouro"), texto("logradouro"), texto("bairro"),
                                            texto("cidade"), texto("uf"));
    // A missing city, or a state that is not two letters, makes even a result of 1 or 2
    // unreadable.
    if (!endereco) return RespostaCep::de(FalhaCep::RespostaInvalida);
    // The answer's single object yields a list with one entry.
    return RespostaCep::com({*endereco});
}
