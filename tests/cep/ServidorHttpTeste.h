#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 and an ephemeral port that plays a
// postal-code service: it records every request and answers each with the
// canned answer set beforehand, or holds it unanswered.
class ServidorHttpTeste : public QObject {
    Q_OBJECT

public:
    struct Resposta {
        int status = 200;
        QByteArray tipoConteudo = "application/json; charset=utf-8";
        QByteArray corpo;
        bool responde = true;  // false: keep the connection open and say nothing
        // The body without its length, ended by closing the connection, the
        // way a stream of unknown size comes.
        bool semTamanho = false;
    };
    struct Pedido {
        QByteArray metodo;
        QByteArray alvo;                           // path and query as sent
        QHash<QByteArray, QByteArray> cabecalhos;  // names in lower case
        QByteArray corpo;
    };

    explicit ServidorHttpTeste(QObject* parent = nullptr);
    bool inicia();
    QUrl url(const QString& pasta = {}) const;

    void setResposta(const Resposta& resposta) { resposta_ = resposta; }
    const QList<Pedido>& pedidos() const { return pedidos_; }
    // Answers the requests held so far.
    void respondeRetidos(const Resposta& resposta);

private:
    void novaConexao();
    void leDados(QTcpSocket* socket);
    static void responde(QTcpSocket* socket, const Resposta& resposta);

    QTcpServer servidor_;
    Resposta resposta_;
    QList<Pedido> pedidos_;
    QHash<QTcpSocket*, QByteArray> recebido_;
    QList<QPointer<QTcpSocket>> retidos_;
};
