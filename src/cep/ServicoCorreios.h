#pragma once

#include "cep/ServicoCep.h"

// Correios (SIGEP web service): a SOAP 1.1 POST of consultaCEP to
// {base}/SigepMasterJPA/AtendeClienteService/AtendeCliente. A known code comes
// back as consultaCEPResponse/return with end (street with its type), bairro,
// cidade, uf, complemento2; an unknown one as a SOAP fault "CEP NAO
// ENCONTRADO". The service was withdrawn from public use, so every failure to
// reach or read it tells the clerk to choose another service.
class ServicoCorreios : public ServicoCep {
public:
    QString nome() const override;
    QUrl urlBasePadrao() const override;
    QNetworkRequest requisicao(const QUrl& base, const QString& cep) const override;
    QByteArray corpo(const QString& cep) const override;
    RespostaCep interpreta(int statusHttp, const QByteArray& corpo, const QByteArray& tipoConteudo) const override;
    QString avisoSobreFalha() const override;
};
