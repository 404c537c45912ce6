#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkRequest>
#include <QString>
#include <QUrl>
#include <optional>

#include "cep/RespostaCep.h"

// One public postal-code web service: how to ask it for a code and how to read
// what it answers. TCEP does the networking, the time limit and the messages;
// each service only knows its own format.
class ServicoCep {
public:
    virtual ~ServicoCep() = default;

    // The name the clerk knows the service by, used in messages.
    virtual QString nome() const = 0;
    // Where the service lives when no setting says otherwise.
    virtual QUrl urlBasePadrao() const = 0;
    // The request for the eight-digit code, on the given base address.
    virtual QNetworkRequest requisicao(const QUrl& base, const QString& cep) const = 0;
    // The body to POST; empty means the request is a GET.
    virtual QByteArray corpo(const QString& cep) const;
    // Reads the answer (any HTTP status that came with one).
    virtual RespostaCep interpreta(int statusHttp, const QByteArray& corpo, const QByteArray& tipoConteudo) const = 0;
    // A sentence added to connection and answer failures, when the service has
    // something to tell the clerk about itself.
    virtual QString avisoSobreFalha() const;

protected:
    // The base address with the path appended to whatever path it already has
    // (a base may point at a proxy folder).
    static QUrl comCaminho(const QUrl& base, const QString& caminho);
    static QNetworkRequest requisicaoPadrao(const QUrl& url, const QByteArray& aceita);
    // The answer as text: the charset named by the Content-Type, else UTF-8,
    // else Windows-1252 (older services answered in the Windows code page
    // without saying so).
    static QString textoDaResposta(const QByteArray& corpo, const QByteArray& tipoConteudo);
    // The answer read as a JSON document; nothing when it is not JSON.
    static std::optional<QJsonDocument> documentoJson(const QByteArray& corpo, const QByteArray& tipoConteudo);
    static RespostaCep erroHttp(int statusHttp);
};
