#include "cep/TCEP.h"

#include <QNetworkReply>
#include <optional>

#include "cep/Cep.h"
#include "cep/MensagemFalhaCep.h"

namespace {

size_t posicao(WebServiceCep servico) {
    return static_cast<size_t>(servico);
}

// Qt describes network failures in English; the clerk gets a short Portuguese
// reason inside the message.
QString motivo(QNetworkReply::NetworkError erro) {
    switch (erro) {
        case QNetworkReply::ConnectionRefusedError:
            return QStringLiteral("conexão recusada");
        case QNetworkReply::HostNotFoundError:
            return QStringLiteral("servidor não encontrado");
        case QNetworkReply::RemoteHostClosedError:
            return QStringLiteral("conexão encerrada pelo servidor");
        case QNetworkReply::SslHandshakeFailedError:
            return QStringLiteral("falha na conexão segura");
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
            return QStringLiteral("rede indisponível");
        default:
            return QStringLiteral("erro de rede %1").arg(static_cast<int>(erro));
    }
}

// Failures of the connection itself (Qt numbers them below 200), as opposed to
// an answer with an HTTP error status.
bool falhaDeConexao(QNetworkReply::NetworkError erro) {
    return erro != QNetworkReply::NoError && erro < QNetworkReply::ContentAccessDenied;
}

}  // namespace

TCEP::TCEP(QObject* parent) : QObject(parent) {
    relogio_.setSingleShot(true);
    connect(&relogio_, &QTimer::timeout, this, &TCEP::tempoEsgotado);
}

TCEP::~TCEP() {
    cancelar();
}

QUrl TCEP::urlBasePadrao(WebServiceCep servico) {
    switch (servico) {
        case WebServiceCep::wsCorreios:
            return ServicoCorreios().urlBasePadrao();
        case WebServiceCep::wsRepublicaVirtual:
            return ServicoRepublicaVirtual().urlBasePadrao();
        case WebServiceCep::wsViaCep:
            return ServicoViaCep().urlBasePadrao();
        case WebServiceCep::wsCepLivre:
            break;
    }
    return {};
}

QUrl TCEP::urlBase(WebServiceCep servico) const {
    const QUrl& escolhida = urlsBase_.at(posicao(servico));
    return escolhida.isEmpty() ? urlBasePadrao(servico) : escolhida;
}

void TCEP::setUrlBase(WebServiceCep servico, const QUrl& url) {
    urlsBase_.at(posicao(servico)) = url;
}

const ServicoCep* TCEP::servico(WebServiceCep servico) const {
    switch (servico) {
        case WebServiceCep::wsCorreios:
            return &correios_;
        case WebServiceCep::wsRepublicaVirtual:
            return &republicaVirtual_;
        case WebServiceCep::wsViaCep:
            return &viaCep_;
        case WebServiceCep::wsCepLivre:
            break;
    }
    return nullptr;
}

QString TCEP::nomeDoServico(WebServiceCep servico) const {
    const ServicoCep* conhecido = this->servico(servico);
    return conhecido ? conhecido->nome() : QStringLiteral("CEP Livre");
}

quint64 TCEP::BuscarPorCEP(const QString& cep) {
    cancelar();
    enderecos_.clear();
    atual_ = ++ultima_;
    servicoDaBusca_ = webService_;
    const std::optional<QString> digitos = cepDigitos(cep);
    cepDaBusca_ = digitos.value_or(QString());
    const ServicoCep* escolhido = servico(servicoDaBusca_);
    const QUrl base = urlBase(servicoDaBusca_);
    // Only the web is asked: a setting must not turn the lookup into a reader of local files.
    const bool enderecoDaWeb =
        base.isValid() && (base.scheme() == QLatin1String("https") || base.scheme() == QLatin1String("http"));

    if (!digitos) {
        falhaAdiada(atual_, FalhaCep::CepInvalido);
    } else if (!escolhido) {
        // CEP Livre closed down; there is nothing left to ask.
        falhaAdiada(atual_, FalhaCep::ServicoDescontinuado);
    } else if (!enderecoDaWeb) {
        falhaAdiada(atual_, FalhaCep::ServicoInacessivel, QStringLiteral("endereço do serviço inválido"));
    } else {
        const QNetworkRequest requisicao = escolhido->requisicao(base, *digitos);
        const QByteArray corpo = escolhido->corpo(*digitos);
        QNetworkReply* resposta = corpo.isEmpty() ? rede_.get(requisicao) : rede_.post(requisicao, corpo);
        resposta_ = resposta;
        // Qt stops reading from the connection once this much waits unread,
        // so a huge answer never gets further than the checks below. They
        // watch the headers and every arrival: downloadProgress would not do,
        // as Qt emits it at most every 100 ms and stays silent about data that
        // arrives sooner, and then, with the buffer full, nothing more comes.
        resposta->setReadBufferSize(maiorResposta + 1);
        connect(resposta, &QNetworkReply::metaDataChanged, this, [this, resposta] { confereTamanho(resposta); });
        connect(resposta, &QNetworkReply::readyRead, this, [this, resposta] { confereTamanho(resposta); });
        connect(resposta, &QNetworkReply::finished, this, [this, resposta] { respostaChegou(resposta); });
        relogio_.start(tempoLimite_);
    }
    return atual_;
}

void TCEP::cancelar() {
    atual_ = 0;
    abandonaResposta();
}

void TCEP::abandonaResposta() {
    relogio_.stop();
    if (!resposta_) return;
    QNetworkReply* resposta = resposta_;
    resposta_ = nullptr;
    disconnect(resposta, nullptr, this, nullptr);
    resposta->abort();
    resposta->deleteLater();
}

void TCEP::falhaAdiada(quint64 requisicao, FalhaCep falha, const QString& detalhe) {
    QTimer::singleShot(0, this, [this, requisicao, falha, detalhe] {
        if (requisicao == atual_) conclui(RespostaCep::de(falha, detalhe));
    });
}

void TCEP::confereTamanho(QNetworkReply* resposta) {
    if (resposta != resposta_) return;
    // The announced length refuses an answer before its body; the bytes
    // waiting unread catch one that comes without a length, or lies about it.
    const qint64 anunciado = resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (anunciado <= maiorResposta && resposta->bytesAvailable() <= maiorResposta) return;
    abandonaResposta();
    conclui(RespostaCep::de(FalhaCep::RespostaInvalida, QStringLiteral("resposta grande demais")));
}

void TCEP::respostaChegou(QNetworkReply* resposta) {
    resposta->deleteLater();
    if (resposta != resposta_) return;
    relogio_.stop();
    resposta_ = nullptr;

    const QVariant status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid() || falhaDeConexao(resposta->error())) {
        conclui(RespostaCep::de(FalhaCep::ServicoInacessivel, motivo(resposta->error())));
        return;
    }
    const QByteArray tipoConteudo = resposta->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QByteArray corpo = resposta->read(maiorResposta + 1);
    if (corpo.size() > maiorResposta) {
        conclui(RespostaCep::de(FalhaCep::RespostaInvalida, QStringLiteral("resposta grande demais")));
        return;
    }
    RespostaCep lida = servico(servicoDaBusca_)->interpreta(status.toInt(), corpo, tipoConteudo);
    if (lida.enderecos.size() > maisEnderecos)
        lida = RespostaCep::de(FalhaCep::RespostaInvalida, QStringLiteral("endereços demais"));
    conclui(lida);
}

void TCEP::tempoEsgotado() {
    if (atual_ == 0) return;
    abandonaResposta();
    conclui(RespostaCep::de(FalhaCep::SemResposta));
}

void TCEP::conclui(const RespostaCep& resposta) {
    const quint64 requisicao = atual_;
    atual_ = 0;
    if (resposta.falha == FalhaCep::Nenhuma) {
        // A slot may start the next lookup, which clears the member: hand out a copy.
        const EnderecosCep enderecos = resposta.enderecos;
        enderecos_ = enderecos;
        emit OnBuscaEfetuada(requisicao, enderecos);
        return;
    }
    const ServicoCep* escolhido = servico(servicoDaBusca_);
    const QString aviso = escolhido ? escolhido->avisoSobreFalha() : QString();
    emit OnFalhaBusca(
        requisicao, resposta.falha,
        mensagemFalhaCep(resposta.falha, nomeDoServico(servicoDaBusca_), cepDaBusca_, resposta.detalhe, aviso));
}
