/*
 * Serves the local HTTP endpoint. novaConexao wires each accepted socket. leDados gathers its
 * bytes per socket in recebido_ until the headers and a body of Content-Length bytes are complete,
 * then records the request in pedidos_. The request is then answered at once with resposta_, or
 * its socket is kept in retidos_ until respondeRetidos. Each answer closes the connection.
 */
#include "ServidorHttpTeste.h"

#include <QHostAddress>

ServidorHttpTeste::ServidorHttpTeste(QObject* parent) : QObject(parent) {
    connect(&servidor_, &QTcpServer::newConnection, this, &ServidorHttpTeste::novaConexao);
}

bool ServidorHttpTeste::inicia() {
    // Port 0 lets the system choose a free port; url reads it back through serverPort.
    return servidor_.listen(QHostAddress::LocalHost, 0);
}

QUrl ServidorHttpTeste::url(const QString& pasta) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(pasta));
}

void ServidorHttpTeste::respondeRetidos(const Resposta& resposta) {
    for (const QPointer<QTcpSocket>& socket : std::as_const(retidos_)) {
        if (socket && socket->state() == QAbstractSocket::ConnectedState) responde(socket, resposta);
    }
    retidos_.clear();
}

void ServidorHttpTeste::novaConexao() {
    // Loops because several connections may be waiting behind one newConnection signal.
    while (QTcpSocket* socket = servidor_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { leDados(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            recebido_.remove(socket);
            // deleteLater keeps the socket alive until control returns to the event loop. After
            // that, its QPointer in retidos_ reads as null.
            socket->deleteLater();
        });
    }
}

void ServidorHttpTeste::leDados(QTcpSocket* socket) {
    // Bytes are kept per socket because one request may arrive over several readyRead signals.
    QByteArray& dados = recebido_[socket];
    dados += socket->readAll();
    const qsizetype fimCabecalho = dados.indexOf("\r\n\r\n");
    if (fimCabecalho < 0) return;

    const QList<QByteArray> linhas = dados.left(fimCabecalho).split('\n');
    // The request line, such as "GET /ws/01001000/json/ HTTP/1.1", gives the method and the
    // target. value() yields an empty array when a part is missing.
    const QList<QByteArray> inicio = linhas.first().trimmed().split(' ');
    Pedido pedido;
    pedido.metodo = inicio.value(0);
    pedido.alvo = inicio.value(1);
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const qsizetype doisPontos = linhas[i].indexOf(':');
        if (doisPontos > 0)
            pedido.cabecalhos.insert(linhas[i].left(doisPontos).trimmed().toLower(),
                                     linhas[i].mid(doisPontos + 1).trimmed());
    }
    // No Content-Length means no body. With headers ending at offset 100 and a length of 20, 124
    // bytes are needed before the request is taken.
    const qsizetype tamanho = pedido.cabecalhos.value("content-length", "0").toLongLong();
    if (dados.size() < fimCabecalho + 4 + tamanho) return;
    pedido.corpo = dados.mid(fimCabecalho + 4, tamanho);
    dados.clear();
    pedidos_.append(pedido);

    if (resposta_.responde) {
        responde(socket, resposta_);
    } else {
        retidos_.append(socket);
    }
}

void ServidorHttpTeste::responde(QTcpSocket* socket, const Resposta& resposta) {
    // The reason text is only "OK" below 400 and "Erro" from 400 up.
    QByteArray saida = "HTTP/1.1 " + QByteArray::number(resposta.status) + (resposta.status < 400 ? " OK" : " Erro");
    saida += "\r\nContent-Type: " + resposta.tipoConteudo;
    // With semTamanho the length is left out, and the close that follows marks the end of the
    // body.
    if (!resposta.semTamanho) saida += "\r\nContent-Length: " + QByteArray::number(resposta.corpo.size());
    saida += "\r\nConnection: close\r\n\r\n" + resposta.corpo;
    socket->write(saida);
    socket->disconnectFromHost();
}
