/*
 * Implements the shared report window. It lays out the filters a derived report adds above the
 * Imprimir, Salvar CSV and Cancelar buttons. Both actions go through Executar, which stamps the
 * emission time and asks Gerar for the document under a wait cursor. Executar stops with a message
 * on a failure or when there are no rows. Imprimir then hands the document to the preview
 * function; SalvarCsv asks for a path, writes the rows and confirms. Each click runs the query
 * again, so two clicks in a row may see different data.
 */
#include "reports/TFrmModeloRel.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/ArquivoCsv.h"
#include "data/DateBridge.h"
#include "reports/OpcoesRelatorio.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/ErrorBox.h"
#include "widgets/print/VisualizacaoRelatorio.h"

namespace {

// Until the object goes: the wait cursor over a query of many rows.
class CursorEspera {
public:
    // The override cursor is set on construction and restored on destruction, so every way out of
    // the scope restores it exactly once.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted because a copy would restore the cursor a second time for a single set.
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};

}  // namespace

TFrmModeloRel::TFrmModeloRel(TDTM& dm, const boleto::Clock& relogio, const QString& caption, const QString& nomeArquivo,
                             QWidget* parent)
    : QWidget(parent), dm_(dm), relogio_(relogio), nomeArquivo_(nomeArquivo) {
    setWindowTitle(caption);
    // Closing deletes the window, so each opening builds a fresh one with the filters' initial
    // values.
    setAttribute(Qt::WA_DeleteOnClose);

    // The defaults are the real preview and the system save dialog; setVisualizador and
    // setEscolhaArquivo replace them.
    visualizador_ = [](QWidget* pai, const cobrantex::relatorios::DocumentoRelatorio& documento,
                       const cobrantex::relatorios::OpcoesVisualizacao& opcoes) {
        cobrantex::relatorios::Visualizar(documento, opcoes, pai);
    };
    escolhaArquivo_ = [](QWidget* pai, const QString& sugerido) {
        return QFileDialog::getSaveFileName(pai, QStringLiteral("Salvar CSV"), sugerido,
                                            QStringLiteral("Planilha CSV (*.csv)"));
    };

    filtros_ = new QVBoxLayout;
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"));
    imprimir->setObjectName(QStringLiteral("btnImprimir"));
    imprimir->setDefault(true);
    auto* csv = new QPushButton(QStringLiteral("Salvar CSV"));
    csv->setObjectName(QStringLiteral("btnSalvarCsv"));
    csv->setToolTip(QStringLiteral("Salvar as linhas do relatório numa planilha"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"));
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    connect(imprimir, &QPushButton::clicked, this, &TFrmModeloRel::Imprimir);
    connect(csv, &QPushButton::clicked, this, &TFrmModeloRel::SalvarCsv);
    connect(cancelar, &QPushButton::clicked, this, &QWidget::close);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(imprimir);
    botoes->addWidget(csv);
    botoes->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros_);
    layout->addStretch();
    layout->addLayout(botoes);
    EnterMovesFocus::install(this);
}

std::unique_ptr<DocumentoModeloRel> TFrmModeloRel::Executar(const QString& semLinhas) {
    // The emission time is the clock's day plus its seconds since midnight. For example, 45000
    // seconds gives 12:30:00.
    const QDateTime emissao(DateBridge::toQDate(relogio_.today()), QTime(0, 0).addSecs(relogio_.secondsOfDay()));
    Resultado<std::unique_ptr<DocumentoModeloRel>> documento = [&] {
        // The cursor lives only inside this lambda, so it is restored before ErrorBox or the
        // no-rows message is shown.
        CursorEspera espera;
        return Gerar(EmpresaRelatorio::DoSistema(dm_), windowTitle(), emissao);
    }();
    if (!documento) {
        ErrorBox::show(this, documento.falha());
        return nullptr;
    }
    // A document with zero rows is dropped, and the caller's text is shown instead.
    if ((*documento)->SemLinhas()) {
        Avisar(semLinhas);
        return nullptr;
    }
    return std::move(*documento);
}

void TFrmModeloRel::Imprimir() {
    const std::unique_ptr<DocumentoModeloRel> documento =
        Executar(QStringLiteral("Não há registro para Visualização!"));
    if (!documento) return;
    // The document is destroyed when Imprimir returns, so the preview function must not keep the
    // reference past its call.
    visualizador_(this, *documento, OpcoesDaVisualizacao(windowTitle(), nomeArquivo_));
}

void TFrmModeloRel::SalvarCsv() {
    const std::unique_ptr<DocumentoModeloRel> documento = Executar(QStringLiteral("Não há registro para salvar!"));
    if (!documento) return;
    const QString caminho = escolhaArquivo_(this, ArquivoSugerido(nomeArquivo_ + QStringLiteral(".csv")));
    // An empty path means the dialog was given up on, and nothing is written.
    if (caminho.isEmpty()) return;
    ArquivoCsv csv(caminho);
    // The rows are only handed to ArquivoCsv here; whether the file was saved is known only from
    // Concluir, and the success message is shown only after it succeeds.
    documento->EscreverCsv(csv);
    if (const Resultado<> gravado = csv.Concluir(); !gravado) {
        ErrorBox::show(this, gravado.falha());
        return;
    }
    Avisar(QStringLiteral("Planilha gravada em %1").arg(QDir::toNativeSeparators(caminho)));
}

void TFrmModeloRel::Avisar(const QString& texto) {
    QMessageBox caixa(QMessageBox::Information, QStringLiteral("Cobrantex"), texto, QMessageBox::Ok, this);
    caixa.exec();
}
