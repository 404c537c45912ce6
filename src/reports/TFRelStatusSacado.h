#pragma once

#include "reports/TFrmModeloRel.h"

class QButtonGroup;

// The payer status report ("Sacados por Status"): the payers that are
// active, inactive or all of them, by code.
class TFRelStatusSacado : public TFrmModeloRel {
    Q_OBJECT
public:
    explicit TFRelStatusSacado(TDTM& dm, const boleto::Clock& relogio = boleto::Clock::system(),
                               QWidget* parent = nullptr);

protected:
    Resultado<std::unique_ptr<DocumentoModeloRel>> Gerar(EmpresaRelatorio empresa, const QString& titulo,
                                                         const QDateTime& emissao) override;

private:
    QButtonGroup* status_;
};
