/*
 * Adds a three-way status choice to the shared report window and turns the chosen button into the
 * status code that the payer query takes. Each button's id is also its index into kCodigos, so the
 * order of the labels and the order of the codes must match.
 */
#include "reports/TFRelStatusSacado.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "reports/DocumentoRelSacados.h"

TFRelStatusSacado::TFRelStatusSacado(TDTM& dm, const boleto::Clock& relogio, QWidget* parent)
    : TFrmModeloRel(dm, relogio, QStringLiteral("Sacados por Status"), QStringLiteral("Sacados"), parent) {
    setObjectName(QStringLiteral("FRelStatusSacado"));

    // Three choices in three columns, none chosen when the window opens.
    auto* grupo = new QGroupBox(QStringLiteral("Status Sacado"));
    grupo->setObjectName(QStringLiteral("rgStatus"));
    status_ = new QButtonGroup(this);
    auto* linha = new QHBoxLayout(grupo);
    const QString opcoes[] = {QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")};
    // The count of 3 must match both the opcoes array and kCodigos in Gerar, or an id would index
    // past an array.
    for (int i = 0; i < 3; ++i) {
        auto* botao = new QRadioButton(opcoes[i]);
        botao->setObjectName(QStringLiteral("rbStatus%1").arg(i));
        status_->addButton(botao, i);
        linha->addWidget(botao);
    }
    Filtros()->addWidget(grupo);
}

Resultado<std::unique_ptr<DocumentoModeloRel>> TFRelStatusSacado::Gerar(EmpresaRelatorio empresa, const QString& titulo,
                                                                        const QDateTime& emissao) {
    static const QString kCodigos[] = {QStringLiteral("A"), QStringLiteral("I"), QString()};
    const QString status = status_->checkedId() >= 0 ? kCodigos[status_->checkedId()] : QString();
    Resultado<std::vector<LinhaRelSacados>> linhas = ConsultarRelSacados(dm(), status);
    if (!linhas) return linhas.falha();
    return std::unique_ptr<DocumentoModeloRel>(
        std::make_unique<DocumentoRelSacados>(std::move(empresa), titulo, emissao, std::move(*linhas)));
}
