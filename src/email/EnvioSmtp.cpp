/*
 * Sends one email message per enviar() call through libcurl's SMTP support, reusing one easy
 * handle held in Conexao. enviar() validates the server and addresses, composes the MIME text,
 * sets every transfer option on the handle, runs the transfer, then sorts the libcurl code and the
 * server's captured replies into Aceita, Recusada, Interrompida or ServidorFora. Two callbacks
 * share the Conexao: one records the server's replies, the other polls the cancel function set by
 * setCancelado().
 */
#include "email/EnvioSmtp.h"

#include <curl/curl.h>

#include <QUuid>
#include <mutex>

namespace {

// Runs curl_global_init once for the process, however many senders are built or on which thread.
void iniciarCurl() {
    static std::once_flag feito;
    std::call_once(feito, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

QString nomeSeguranca(SegurancaSmtp s) {
    switch (s) {
        case SegurancaSmtp::Nenhuma:
            return QStringLiteral("sem criptografia");
        case SegurancaSmtp::StartTls:
            return QStringLiteral("STARTTLS");
        case SegurancaSmtp::TlsImplicito:
            return QStringLiteral("TLS");
    }
    return {};
}

// The message being uploaded, handed to libcurl in pieces.
struct Leitura {
    QByteArray dados;
    qsizetype posicao = 0;
};

// Copies at most what fits in libcurl's buffer; returning 0 once dados is exhausted tells libcurl
// the message has ended.
size_t lerMensagem(char* destino, size_t tamanho, size_t quantos, void* usuario) {
    auto* l = static_cast<Leitura*>(usuario);
    const qsizetype cabe = static_cast<qsizetype>(tamanho * quantos);
    const qsizetype n = std::min(cabe, l->dados.size() - l->posicao);
    if (n <= 0) return 0;
    std::memcpy(destino, l->dados.constData() + l->posicao, static_cast<size_t>(n));
    l->posicao += n;
    return static_cast<size_t>(n);
}

}  // namespace

// The handle lives as long as the sender, so consecutive messages can reuse the connection libcurl
// keeps open.
struct EnvioSmtp::Conexao {
    CURL* curl = nullptr;
    char erro[CURL_ERROR_SIZE] = {};
    // The server's last answer in this message, and its first refusal
    // (libcurl says QUIT after it); never what we sent, which carries the
    // password.
    QByteArray ultimaResposta;
    QByteArray recusa;
    // Connections opened over the sender's life, summed after each transfer.
    long conexoes = 0;
    // Points at the sender's cancelado_, set at each enviar().
    const std::function<bool()>* cancelado = nullptr;

    static int depurar(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* usuario) {
        // Only lines the server sent are looked at.
        if (tipo != CURLINFO_HEADER_IN) return 0;
        auto* c = static_cast<Conexao*>(usuario);
        c->ultimaResposta = QByteArray(dados, static_cast<qsizetype>(tamanho)).trimmed();
        // A reply starting with 4 or 5 is an SMTP refusal; only the first one is kept.
        if (c->recusa.isEmpty() && (c->ultimaResposta.startsWith('4') || c->ultimaResposta.startsWith('5')))
            c->recusa = c->ultimaResposta;
        return 0;
    }
    static int progresso(void* usuario, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto* c = static_cast<Conexao*>(usuario);
        // A nonzero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which enviar()
        // reports as cancelled.
        return (c->cancelado && *c->cancelado && (*c->cancelado)()) ? 1 : 0;
    }

    Conexao() {
        iniciarCurl();
        curl = curl_easy_init();
    }
    ~Conexao() {
        if (curl) curl_easy_cleanup(curl);
    }
};

EnvioSmtp::EnvioSmtp(ServidorSmtp servidor) : servidor_(std::move(servidor)), conexao_(std::make_unique<Conexao>()) {}

EnvioSmtp::~EnvioSmtp() = default;

void EnvioSmtp::setCancelado(std::function<bool()> cancelado) {
    cancelado_ = std::move(cancelado);
}

QString EnvioSmtp::descricao() const {
    return QStringLiteral("%1:%2 (%3)")
        .arg(servidor_.host)
        .arg(servidor_.porta)
        .arg(nomeSeguranca(servidor_.seguranca));
}

long EnvioSmtp::conexoesAbertas() const {
    return conexao_->conexoes;
}

ResultadoEnvio EnvioSmtp::enviar(const MensagemEmail& mensagem) {
    using Tipo = ResultadoEnvio::Tipo;
    CURL* curl = conexao_->curl;
    // Everything here fails before any connection: configuration problems are ServidorFora, bad
    // recipient data is Recusada for this message only.
    if (!curl) return {Tipo::ServidorFora, QStringLiteral("Não foi possível iniciar o envio de e-mails (libcurl).")};
    if (servidor_.host.trimmed().isEmpty())
        return {Tipo::ServidorFora, QStringLiteral("Informe o servidor de e-mail (Smtp) nos parâmetros.")};
    if (!MimeEmail::enderecoValido(mensagem.remetente))
        return {Tipo::ServidorFora,
                QStringLiteral("O endereço do remetente (Email Contato) \"%1\" não é válido.").arg(mensagem.remetente)};
    if (mensagem.destinatarios.isEmpty()) return {Tipo::Recusada, QStringLiteral("Sem endereço de e-mail.")};
    for (const QString& d : mensagem.destinatarios)
        if (!MimeEmail::enderecoValido(d)) return {Tipo::Recusada, QStringLiteral("Endereço inválido: %1").arg(d)};

    const QString esquema =
        servidor_.seguranca == SegurancaSmtp::TlsImplicito ? QStringLiteral("smtps") : QStringLiteral("smtp");
    // A host containing ':' is taken as an IPv6 literal and bracketed so the port separator stays
    // unambiguous.
    const QString host = servidor_.host.trimmed().contains(QLatin1Char(':'))
                             ? QStringLiteral("[%1]").arg(servidor_.host.trimmed())
                             : servidor_.host.trimmed();
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(esquema, host).arg(servidor_.porta).toUtf8();
    const QByteArray remetente = "<" + mensagem.remetente.toUtf8() + ">";
    curl_slist* destinos = nullptr;
    for (const QString& d : mensagem.destinatarios)
        destinos = curl_slist_append(destinos, ("<" + d.toUtf8() + ">").constData());

    Leitura leitura;
    // A fresh identifier per message, handed to MimeEmail::compor().
    const QByteArray id = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + "@cobrantex";
    leitura.dados = MimeEmail::compor(mensagem, QDateTime::currentDateTime(), id);
    const QByteArray usuario = servidor_.usuario.toUtf8();
    const QByteArray senha = servidor_.senha.toUtf8();
    const QByteArray autoridades = servidor_.autoridades.toLocal8Bit();

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     servidor_.seguranca == SegurancaSmtp::Nenhuma ? long(CURLUSESSL_NONE) : long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Null leaves libcurl to its built-in certificate bundle.
    curl_easy_setopt(curl, CURLOPT_CAINFO, autoridades.isEmpty() ? nullptr : autoridades.constData());
    // Null when authentication is off clears any login left on the reused handle by an earlier
    // configuration.
    curl_easy_setopt(curl, CURLOPT_USERNAME, servidor_.autenticacao ? usuario.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_PASSWORD, servidor_.autenticacao ? senha.constData() : nullptr);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, remetente.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinos);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, lerMensagem);
    curl_easy_setopt(curl, CURLOPT_READDATA, &leitura);
    // At least one second. It bounds the connect, each wait for a server reply, and a transfer
    // moving under one byte per second for that long.
    const long limite = std::max(1, servidor_.tempoLimiteSegundos);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limite);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, limite);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, limite);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, conexao_->erro);
    // The debug callback is called only while verbose output is on.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, &Conexao::depurar);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, conexao_.get());
    // The transfer-info callback is called only with progress enabled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Conexao::progresso);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, conexao_.get());
    conexao_->cancelado = &cancelado_;
    // Per-message state is reset so an earlier message's replies cannot leak into this result.
    conexao_->erro[0] = '\0';
    conexao_->ultimaResposta.clear();
    conexao_->recusa.clear();

    const CURLcode codigo = curl_easy_perform(curl);
    // The recipient list is detached from the handle before it is freed.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(destinos);
    long novas = 0;
    // Counts only connections newly made by this transfer; a reused connection adds 0.
    curl_easy_getinfo(curl, CURLINFO_NUM_CONNECTS, &novas);
    conexao_->conexoes += novas;

    if (codigo == CURLE_OK) return {Tipo::Aceita, QString::fromUtf8(conexao_->ultimaResposta)};

    // The first refusal explains a failure better than the later QUIT reply; limited to 300
    // characters.
    const QString resposta =
        QString::fromUtf8(conexao_->recusa.isEmpty() ? conexao_->ultimaResposta : conexao_->recusa).left(300);
    const QString detalhe =
        conexao_->erro[0] ? QString::fromUtf8(conexao_->erro) : QString::fromUtf8(curl_easy_strerror(codigo));
    const QString servidor = descricao();
    switch (codigo) {
        case CURLE_ABORTED_BY_CALLBACK:
            return {Tipo::Interrompida, QStringLiteral("Envio cancelado.")};
        case CURLE_LOGIN_DENIED:
            return {Tipo::ServidorFora, QStringLiteral("O servidor %1 recusou o usuário ou a senha: %2")
                                            .arg(servidor, resposta.isEmpty() ? detalhe : resposta)};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return {Tipo::ServidorFora,
                    QStringLiteral("Não foi possível conectar ao servidor %1: %2").arg(servidor, detalhe)};
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            return {Tipo::ServidorFora,
                    QStringLiteral("A conexão segura com %1 falhou (certificado não confiável ou TLS recusado): %2")
                        .arg(servidor, detalhe)};
        case CURLE_USE_SSL_FAILED:
            return {Tipo::ServidorFora,
                    QStringLiteral("O servidor %1 não oferece STARTTLS; escolha outra segurança nos parâmetros.")
                        .arg(servidor)};
        case CURLE_OPERATION_TIMEDOUT:
            // No reply at all means the server never answered; a silence after replies began
            // counts as an interrupted send.
            if (resposta.isEmpty())
                return {Tipo::ServidorFora,
                        QStringLiteral("O servidor %1 não respondeu em %2 s.").arg(servidor).arg(limite)};
            return {Tipo::Interrompida, QStringLiteral("O servidor deixou de responder: %1").arg(detalhe)};
        default:
            break;
    }
    // Any other failure is a refusal if the server refused something, otherwise a dropped
    // connection.
    if (!conexao_->recusa.isEmpty())
        return {Tipo::Recusada, QStringLiteral("Recusado pelo servidor: %1").arg(resposta)};
    return {Tipo::Interrompida, QStringLiteral("A conexão com o servidor caiu: %1").arg(detalhe)};
}
