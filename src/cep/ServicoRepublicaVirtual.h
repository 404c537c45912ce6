#pragma once

#include "cep/ServicoCep.h"

// República Virtual: GET {base}/web_cep.php?cep={cep}&formato=json, answered
// with one JSON object whose "resultado" is 1 (full address: uf, cidade,
// bairro, tipo_logradouro, logradouro), 2 (a code that covers a whole city:
// uf and cidade only) or 0 (unknown code).
class ServicoRepublicaVirtual : public ServicoCep {
public:
    QString nome() const override;
    QUrl urlBasePadrao() const override;
    QNetworkRequest requisicao(const QUrl& base, const QString& cep) const override;
    RespostaCep interpreta(int statusHttp, const QByteArray& corpo, const QByteArray& tipoConteudo) const override;
};
