/*
 * Gives the defaults and helpers shared by the postal-code services. By default a request is a GET
 * with no body and a failure has no notice. The helpers join a path onto a base address, build the
 * standard request, decode and parse answers as JSON, and build the HTTP-error result.
 */
#include "cep/ServicoCep.h"

#include <string>

#include "boleto/Cp1252.h"

QByteArray ServicoCep::corpo(const QString&) const {
    return {};
}

QString ServicoCep::avisoSobreFalha() const {
    return {};
}

QUrl ServicoCep::comCaminho(const QUrl& base, const QString& caminho) {
    QUrl url = base;
    QString inicio = base.path(QUrl::FullyEncoded);
    while (inicio.endsWith(u'/')) inicio.chop(1);
    url.setPath(inicio + caminho, QUrl::StrictMode);
    return url;
}

QNetworkRequest ServicoCep::requisicaoPadrao(const QUrl& url, const QByteArray& aceita) {
    QNetworkRequest requisicao(url);
    requisicao.setRawHeader("Accept", aceita);
    requisicao.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Cobrantex"));
    return requisicao;
}

QString ServicoCep::textoDaResposta(const QByteArray& corpo, const QByteArray& tipoConteudo) {
    QByteArray charset;
    const QByteArray tipo = tipoConteudo.toLower();
    const qsizetype posicao = tipo.indexOf("charset=");
    if (posicao >= 0) {
        charset = tipo.mid(posicao + 8);
        const qsizetype fim = charset.indexOf(';');
        if (fim >= 0) charset.truncate(fim);
        charset = charset.trimmed();
        // A quoted charset, as in charset="utf-8", loses its quotes; the size check keeps a lone
        // quote from being cut.
        if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2)
            charset = charset.mid(1, charset.size() - 2);
    }
    const std::string_view bytes(corpo.constData(), static_cast<size_t>(corpo.size()));
    const bool paginaWindows =
        charset == "iso-8859-1" || charset == "latin1" || charset == "windows-1252" || charset == "cp1252";
    // With no charset named, bytes that are not valid UTF-8 are read as Windows-1252; a named
    // Latin-1 is read the same way.
    if (paginaWindows || (charset.isEmpty() && !boleto::isValidUtf8(bytes))) {
        return QString::fromStdString(boleto::cp1252ToUtf8(bytes));
    }
    QString texto = QString::fromUtf8(corpo);
    // A leading byte-order mark would otherwise reach the JSON parser as a stray character.
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
}

std::optional<QJsonDocument> ServicoCep::documentoJson(const QByteArray& corpo, const QByteArray& tipoConteudo) {
    QJsonParseError erro;
    QJsonDocument documento = QJsonDocument::fromJson(textoDaResposta(corpo, tipoConteudo).toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError) return std::nullopt;
    return documento;
}

RespostaCep ServicoCep::erroHttp(int statusHttp) {
    return RespostaCep::de(FalhaCep::ErroServico, QStringLiteral("HTTP %1").arg(statusHttp));
}
