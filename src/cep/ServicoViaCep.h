#pragma once

#include "cep/ServicoCep.h"

// ViaCEP: GET {base}/ws/{cep}/json/, answered with a JSON object (logradouro,
// complemento, bairro, localidade, uf) or {"erro": true} for an unknown code.
// Its street name already carries the street type, so the type stays empty.
// An array of such objects (the form of its address search) gives one entry
// per object.
class ServicoViaCep : public ServicoCep {
public:
    QString nome() const override;
    QUrl urlBasePadrao() const override;
    QNetworkRequest requisicao(const QUrl& base, const QString& cep) const override;
    RespostaCep interpreta(int statusHttp, const QByteArray& corpo, const QByteArray& tipoConteudo) const override;
};
