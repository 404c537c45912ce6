#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <array>
#include <chrono>

#include "cep/RespostaCep.h"
#include "cep/ServicoCorreios.h"
#include "cep/ServicoRepublicaVirtual.h"
#include "cep/ServicoViaCep.h"
#include "cep/WebServiceCep.h"

class QNetworkReply;

// Postal-code lookup: asks the chosen public web service for the address of a
// CEP without ever blocking the event loop.
//
// One lookup at a time: a new BuscarPorCEP, or cancelar(), drops the lookup
// under way, and its answer, should it still come, is never reported. Every
// lookup gets a number, returned by BuscarPorCEP and carried by the signal
// that ends it, so the screen can tell whether the answer belongs to the row
// it is still editing. Exactly one of the two signals ends each lookup that
// was not dropped; both are always emitted from the event loop, never from
// inside BuscarPorCEP.
class TCEP : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds tempoLimitePadrao{10'000};
    // An answer about one CEP is a few hundred bytes: a larger one, or one
    // listing more addresses than a street could have, is a fault of the
    // service (or not the service), refused before it fills the memory.
    static constexpr qint64 maiorResposta = 64 * 1024;
    static constexpr qsizetype maisEnderecos = 300;

    explicit TCEP(QObject* parent = nullptr);
    ~TCEP() override;

    // The service asked by the next lookup.
    WebServiceCep WebService() const { return webService_; }
    void setWebService(WebServiceCep servico) { webService_ = servico; }

    // Base address of a service (scheme, host and an optional folder); an
    // empty URL restores the default, which is HTTPS.
    QUrl urlBase(WebServiceCep servico) const;
    void setUrlBase(WebServiceCep servico, const QUrl& url);
    static QUrl urlBasePadrao(WebServiceCep servico);

    // How long a lookup may wait for its whole answer.
    std::chrono::milliseconds tempoLimite() const { return tempoLimite_; }
    void setTempoLimite(std::chrono::milliseconds tempo) { tempoLimite_ = tempo; }

    // Starts a lookup of the code as typed ("01001-000" is fine) and returns
    // its number. A code that is not eight digits is refused without asking
    // any service, through OnFalhaBusca like every other failure.
    quint64 BuscarPorCEP(const QString& cep);
    // Drops the lookup under way, if any; nothing will be reported for it.
    void cancelar();
    bool buscando() const { return atual_ != 0; }
    // The number of the lookup under way; 0 when there is none.
    quint64 requisicaoAtual() const { return atual_; }

    // The addresses of the last lookup that succeeded, in the service's
    // order; empty while a lookup is under way.
    const EnderecosCep& Enderecos() const { return enderecos_; }

signals:
    void OnBuscaEfetuada(quint64 requisicao, const EnderecosCep& enderecos);
    void OnFalhaBusca(quint64 requisicao, FalhaCep falha, const QString& mensagem);

private:
    const ServicoCep* servico(WebServiceCep servico) const;
    QString nomeDoServico(WebServiceCep servico) const;
    void falhaAdiada(quint64 requisicao, FalhaCep falha, const QString& detalhe = {});
    void respostaChegou(QNetworkReply* resposta);
    void tempoEsgotado();
    void confereTamanho(QNetworkReply* resposta);
    void conclui(const RespostaCep& resposta);
    void abandonaResposta();

    ServicoViaCep viaCep_;
    ServicoRepublicaVirtual republicaVirtual_;
    ServicoCorreios correios_;

    QNetworkAccessManager rede_;
    QTimer relogio_;
    QPointer<QNetworkReply> resposta_;
    std::array<QUrl, 4> urlsBase_;
    WebServiceCep webService_ = WebServiceCep::wsCorreios;
    std::chrono::milliseconds tempoLimite_ = tempoLimitePadrao;

    quint64 ultima_ = 0;
    quint64 atual_ = 0;
    WebServiceCep servicoDaBusca_ = WebServiceCep::wsCorreios;
    QString cepDaBusca_;
    EnderecosCep enderecos_;
};
