#pragma once

#include "reports/TFrmModeloRel.h"

class QButtonGroup;
class QCheckBox;
class NullableDateEdit;

// The titles report ("Títulos"): the titles of every state but inactive,
// with their payer, filtered by kind, by entry and due periods and to those
// already due.
class TFRelTitulos : public TFrmModeloRel {
    Q_OBJECT
public:
    explicit TFRelTitulos(TDTM& dm, const boleto::Clock& relogio = boleto::Clock::system(), QWidget* parent = nullptr);

protected:
    Resultado<std::unique_ptr<DocumentoModeloRel>> Gerar(EmpresaRelatorio empresa, const QString& titulo,
                                                         const QDateTime& emissao) override;

private:
    QButtonGroup* tipo_;
    QCheckBox* vencidos_;
    NullableDateEdit* entradaInicial_;
    NullableDateEdit* entradaFinal_;
    NullableDateEdit* vencimentoInicial_;
    NullableDateEdit* vencimentoFinal_;
};
