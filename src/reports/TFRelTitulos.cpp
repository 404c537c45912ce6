#include "reports/TFRelTitulos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "data/DateBridge.h"
#include "reports/DocumentoRelTitulos.h"
#include "widgets/NullableDateEdit.h"

namespace {

// A period: two date fields with "a" between them.
QGroupBox* Periodo(const QString& titulo, const QString& nome, NullableDateEdit*& inicial, NullableDateEdit*& final_) {
    // The two editors are handed back through the reference parameters so the window can keep them
    // for Gerar. The object names are built from nome: for example, "Entrada" gives grpEntrada,
    // edtEntradaInicial and edtEntradaFinal.
    auto* grupo = new QGroupBox(titulo);
    grupo->setObjectName(QStringLiteral("grp") + nome);
    inicial = new NullableDateEdit;
    inicial->setObjectName(QStringLiteral("edt") + nome + QStringLiteral("Inicial"));
    final_ = new NullableDateEdit;
    final_->setObjectName(QStringLiteral("edt") + nome + QStringLiteral("Final"));
    auto* layout = new QHBoxLayout(grupo);
    layout->addWidget(inicial);
    layout->addWidget(new QLabel(QStringLiteral("a")));
    layout->addWidget(final_);
    layout->addStretch();
    return grupo;
}

}  // namespace

TFRelTitulos::TFRelTitulos(TDTM& dm, const boleto::Clock& relogio, QWidget* parent)
    : TFrmModeloRel(dm, relogio, QStringLiteral("Títulos"), QStringLiteral("Titulos"), parent) {
    setObjectName(QStringLiteral("FRelTitulos"));

    // The kinds in two columns; the button's id is the index of its code.
    auto* grupoTipo = new QGroupBox(QStringLiteral("Tipo"));
    grupoTipo->setObjectName(QStringLiteral("rgTipo"));
    tipo_ = new QButtonGroup(this);
    auto* grade = new QGridLayout(grupoTipo);
    const QString opcoes[] = {QStringLiteral("Cheque"), QStringLiteral("Duplicata"), QStringLiteral("Nota Promissória"),
                              QStringLiteral("Todos")};
    for (int i = 0; i < 4; ++i) {
        auto* botao = new QRadioButton(opcoes[i]);
        botao->setObjectName(QStringLiteral("rbTipo%1").arg(i));
        tipo_->addButton(botao, i);
        grade->addWidget(botao, i % 2, i / 2);
    }
    tipo_->button(3)->setChecked(true);

    vencidos_ = new QCheckBox(QStringLiteral("Vencidos"));
    vencidos_->setObjectName(QStringLiteral("chkVencidos"));

    auto* linhaTipo = new QHBoxLayout;
    linhaTipo->addWidget(grupoTipo);
    linhaTipo->addWidget(vencidos_);
    linhaTipo->addStretch();
    Filtros()->addLayout(linhaTipo);
    Filtros()->addWidget(
        Periodo(QStringLiteral("Data de Entrada"), QStringLiteral("Entrada"), entradaInicial_, entradaFinal_));
    Filtros()->addWidget(
        Periodo(QStringLiteral("Vencimento"), QStringLiteral("Vencimento"), vencimentoInicial_, vencimentoFinal_));
}

Resultado<std::unique_ptr<DocumentoModeloRel>> TFRelTitulos::Gerar(EmpresaRelatorio empresa, const QString& titulo,
                                                                   const QDateTime& emissao) {
    static const QString kCodigos[] = {QStringLiteral("CH"), QStringLiteral("DP"), QStringLiteral("NP"), QString()};
    FiltroRelTitulos filtro;
    filtro.tipo = tipo_->checkedId() >= 0 ? kCodigos[tipo_->checkedId()] : QString();
    filtro.entradaInicial = entradaInicial_->nullableDate();
    filtro.entradaFinal = entradaFinal_->nullableDate();
    filtro.vencimentoInicial = vencimentoInicial_->nullableDate();
    filtro.vencimentoFinal = vencimentoFinal_->nullableDate();
    filtro.vencidos = vencidos_->isChecked();
    // The query gets today's date from the window's clock, the same clock that Executar uses to
    // stamp the emission time.
    filtro.hoje = DateBridge::toQDate(relogio().today());

    Resultado<std::vector<LinhaRelTitulos>> linhas = ConsultarRelTitulos(dm(), filtro);
    if (!linhas) return linhas.falha();
    return std::unique_ptr<DocumentoModeloRel>(
        std::make_unique<DocumentoRelTitulos>(std::move(empresa), titulo, emissao, std::move(*linhas)));
}
