/*
 * Builds and drives the Consulta screen: date and payer filters on top, the titles table with its
 * running total, then the model choice and the generate and exit buttons. Pesquisar validates the
 * dates, asks TitulosEmAbertoQuorel for the open titles and loads them into the model. Gerar
 * Arquivo takes the ticked codes from that model and hands them to GeracaoLoteQuorel under a
 * progress box. Every question and message goes through function members set in the constructor,
 * so a replaced one is used everywhere. The flags gerando_ and geracaoRecente_ tie a generation to
 * the search that follows it and to closing the window.
 */
#include "export/TFConsulta.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "data/TDTM.h"
#include "export/TitulosEmAbertoQuorel.h"
#include "widgets/DocumentoCheck.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/NullableDateEdit.h"

namespace {

// Window title of every message box built here; questions take the title their caller passes.
const QString kTituloAvisos = QStringLiteral("Cobrantex");

// Builds an unparented date field with its object name and field label; it gets its parent when
// montaFiltros puts it into a layout.
NullableDateEdit* campoData(const QString& nome, const QString& rotulo) {
    auto* campo = new NullableDateEdit;
    campo->setObjectName(nome);
    campo->setFieldLabel(rotulo);
    return campo;
}

}  // namespace

// Qt::Window makes it a top-level window even with a parent, and WA_DeleteOnClose deletes it once
// closed, so no plain pointer to it may outlive the close.
TFConsulta::TFConsulta(TDTM& dm, const boleto::Clock& relogio, QWidget* parent)
    : QWidget(parent, Qt::Window), dm_(dm), relogio_(relogio) {
    setObjectName(QStringLiteral("FConsulta"));
    setWindowTitle(QStringLiteral("Consulta"));
    setAttribute(Qt::WA_DeleteOnClose);

    // No is the default button, so pressing Enter on the question does not start a generation.
    pergunta_ = [](QWidget* pai, const QString& titulo, const QString& texto) {
        return QMessageBox::question(pai, titulo, texto, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
               QMessageBox::Yes;
    };
    aviso_ = [](QWidget* pai, QMessageBox::Icon icone, const QString& texto) {
        QMessageBox caixa(icone, kTituloAvisos, texto, QMessageBox::Ok, pai);
        caixa.exec();
    };
    // The bool returned tells avisoArquivo_ whether to warn that the folder could not be opened.
    abrirPasta_ = [](const QString& pasta) { return QDesktopServices::openUrl(QUrl::fromLocalFile(pasta)); };
    // Captures this so abrirPasta_ and avisa are looked up at call time, and replaced ones are
    // used. Ok stays the default; only a click on "Abrir pasta" opens the folder, and a failure
    // becomes a warning naming the folder with native separators.
    avisoArquivo_ = [this](QWidget* pai, const QString& texto, const QString& pasta) {
        QMessageBox caixa(QMessageBox::Information, kTituloAvisos, texto, QMessageBox::Ok, pai);
        QPushButton* abrir = caixa.addButton(QStringLiteral("Abrir pasta"), QMessageBox::ActionRole);
        abrir->setObjectName(QStringLiteral("btnAbrirPasta"));
        caixa.setDefaultButton(QMessageBox::Ok);
        caixa.exec();
        if (caixa.clickedButton() == abrir && !abrirPasta_(pasta))
            avisa(QMessageBox::Warning,
                  QStringLiteral("Não foi possível abrir a pasta %1.").arg(QDir::toNativeSeparators(pasta)));
    };

    // Parented to the screen, so it is deleted with it; it must exist before the table and the
    // connections below use it.
    model_ = new TitulosConsultaModel(this);
    grdTitulos_ = new QTableView;
    grdTitulos_->setObjectName(QStringLiteral("grdTitulos"));
    grdTitulos_->setModel(model_);
    grdTitulos_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTitulos_->verticalHeader()->hide();
    // Columns stay in model order.
    grdTitulos_->horizontalHeader()->setSectionsMovable(false);

    lblTotal_ = new QLabel;
    lblTotal_->setObjectName(QStringLiteral("lblTotal"));
    lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal_->setAutoFillBackground(true);
    lblTotal_->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: blue; padding: 2px 6px; }"));

    // Top to bottom: filters, the table taking all spare height (stretch 1), the total, the
    // footer.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(montaFiltros());
    layout->addWidget(grdTitulos_, 1);
    layout->addWidget(lblTotal_);
    layout->addWidget(montaRodape());

    // The total follows both a full reload and in-place changes reported by dataChanged.
    connect(model_, &QAbstractItemModel::modelReset, this, &TFConsulta::atualizaTotal);
    // Every value in sight, a CNPJ whole.
    connect(model_, &QAbstractItemModel::modelReset, grdTitulos_, &QTableView::resizeColumnsToContents);
    connect(model_, &QAbstractItemModel::dataChanged, this, &TFConsulta::atualizaTotal);
    // No reset has fired yet, so the label is filled once by hand.
    atualizaTotal();
    // Needs cbSacado_, which montaFiltros has just built.
    carregaSacados();
    resize(1000, 560);
    // Installed last, once every child field exists.
    EnterMovesFocus::install(this);
}

QWidget* TFConsulta::montaFiltros() {
    edtDataInicial_ = campoData(QStringLiteral("edtDataInicial"), QStringLiteral("Data Inicial"));
    edtDataFinal_ = campoData(QStringLiteral("edtDataFinal"), QStringLiteral("Data Final"));
    // A refused entry in either date field is shown through avisa, so a replaced aviso_ receives
    // it too.
    for (NullableDateEdit* campo : {edtDataInicial_, edtDataFinal_})
        connect(campo, &CheckedEdit::inputRefused, this,
                [this](const QString& texto) { avisa(QMessageBox::Warning, texto); });
    auto* periodo = new QGroupBox(QStringLiteral("Período de Entrada"));
    auto* periodoLayout = new QHBoxLayout(periodo);
    periodoLayout->addWidget(edtDataInicial_);
    periodoLayout->addWidget(new QLabel(QStringLiteral("a")));
    periodoLayout->addWidget(edtDataFinal_);

    btnPesquisar_ = new QPushButton(QStringLiteral("Pesquisar"));
    btnPesquisar_->setObjectName(QStringLiteral("btnPesquisar"));
    connect(btnPesquisar_, &QPushButton::clicked, this, &TFConsulta::pesquisar);

    edtCPFCNPJ_ = new QLineEdit;
    edtCPFCNPJ_->setObjectName(QStringLiteral("edtCPFCNPJ"));
    // 14 is the number of digits of a CNPJ; a CPF has 11.
    edtCPFCNPJ_->setMaxLength(14);
    edtCPFCNPJ_->setFixedWidth(130);
    cbSacado_ = new QComboBox;
    cbSacado_->setObjectName(QStringLiteral("cbSacado"));
    cbSacado_->setMinimumWidth(320);
    auto* sacado = new QGroupBox(QStringLiteral("Sacado"));
    auto* sacadoLayout = new QHBoxLayout(sacado);
    sacadoLayout->addWidget(edtCPFCNPJ_);
    sacadoLayout->addWidget(cbSacado_, 1);
    // activated fires only on a user's choice, not on setCurrentIndex, so matching a typed
    // document to a payer does not write the field back.
    connect(cbSacado_, &QComboBox::activated, this, &TFConsulta::sacadoEscolhido);
    // editingFinished checks the document and selects its payer; textChanged only clears the payer
    // when the field is emptied.
    connect(edtCPFCNPJ_, &QLineEdit::editingFinished, this, &TFConsulta::documentoDigitado);
    connect(edtCPFCNPJ_, &QLineEdit::textChanged, this, &TFConsulta::documentoAlterado);

    auto* grupo = new QGroupBox(QStringLiteral("Informações do Título"));
    auto* grupoLayout = new QHBoxLayout(grupo);
    grupoLayout->addWidget(periodo);
    grupoLayout->addWidget(btnPesquisar_, 0, Qt::AlignBottom);
    grupoLayout->addWidget(sacado, 1);

    return grupo;
}

QWidget* TFConsulta::montaRodape() {
    cbModeloArquivo_ = new QComboBox;
    cbModeloArquivo_->setObjectName(QStringLiteral("cbModeloArquivo"));
    // Each item carries the enum's int value, which gerarArquivo casts back, so the cast does not
    // depend on item order.
    cbModeloArquivo_->addItem(nomeModelo(ModeloArquivoQuorel::Padrao), static_cast<int>(ModeloArquivoQuorel::Padrao));
    cbModeloArquivo_->addItem(nomeModelo(ModeloArquivoQuorel::Cnab), static_cast<int>(ModeloArquivoQuorel::Cnab));
    // "Padrão" is preselected.
    cbModeloArquivo_->setCurrentIndex(0);

    btnGerarArquivo_ = new QPushButton(QStringLiteral("Gerar Arquivo"));
    btnGerarArquivo_->setObjectName(QStringLiteral("btnGerarArquivo"));
    btnSair_ = new QPushButton(QStringLiteral("Sair"));
    btnSair_->setObjectName(QStringLiteral("btnSair"));
    connect(btnGerarArquivo_, &QPushButton::clicked, this, &TFConsulta::gerarArquivo);
    // Sair goes through close(), so closeEvent can refuse it while a batch runs.
    connect(btnSair_, &QPushButton::clicked, this, &QWidget::close);

    auto* rodape = new QWidget;
    auto* layout = new QHBoxLayout(rodape);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Modelo Arquivo")));
    layout->addWidget(cbModeloArquivo_);
    layout->addStretch(1);
    layout->addWidget(btnGerarArquivo_);
    layout->addWidget(btnSair_);
    return rodape;
}

// Each payer's name is shown and its CPF/CNPJ kept as item data for findData; on failure the list
// stays empty and the error is shown.
void TFConsulta::carregaSacados() {
    cbSacado_->clear();
    const Resultado<QVector<SacadoQuorel>> sacados = TitulosEmAbertoQuorel(dm_).sacados();
    if (sacados)
        for (const SacadoQuorel& s : *sacados) cbSacado_->addItem(s.nome, s.cpfCnpj);
    else
        avisa(QMessageBox::Critical, sacados.mensagem());
    // No payer starts selected; index -1 leaves the box blank.
    cbSacado_->setCurrentIndex(-1);
}

// Every message passes here to the current aviso_, with the screen as parent.
void TFConsulta::avisa(QMessageBox::Icon icone, const QString& texto) {
    aviso_(this, icone, texto);
}

void TFConsulta::sacadoEscolhido(int indice) {
    if (indice >= 0) edtCPFCNPJ_->setText(cbSacado_->itemData(indice).toString());
}

// Only an emptied field clears the payer; partial edits keep the selection until editing ends.
void TFConsulta::documentoAlterado(const QString& texto) {
    if (texto.isEmpty()) cbSacado_->setCurrentIndex(-1);
}

void TFConsulta::documentoDigitado() {
    // An empty field has nothing to check, and documentoAlterado has already cleared the payer.
    if (edtCPFCNPJ_->text().isEmpty()) return;
    // A failed check empties the field, which clears the payer as well.
    if (!DocumentoCheck::aoSair(edtCPFCNPJ_, this)) return;
    const QString documento = edtCPFCNPJ_->text().trimmed();
    // findData gives -1 for a document no payer has, clearing the selection while the typed
    // document still filters the search.
    cbSacado_->setCurrentIndex(cbSacado_->findData(documento));
}

void TFConsulta::atualizaTotal() {
    // The model's total, formatted by formatBR.
    lblTotal_->setText(QString::fromStdString(model_->total().formatBR()));
}

bool TFConsulta::dataInformada(NullableDateEdit* campo, const QString& qual) {
    if (!campo->isEmpty()) return true;
    avisa(QMessageBox::Information, QStringLiteral("Informe a Data %1!").arg(qual));
    campo->setFocus();
    return false;
}

void TFConsulta::pesquisar() {
    // "Pesquisar" takes no focus from a date typed and not yet left.
    if (!CheckedEdit::checkAll(this)) return;
    // The initial date is checked first, so with both empty only "Inicial" is reported.
    if (!dataInformada(edtDataInicial_, QStringLiteral("Inicial")) ||
        !dataInformada(edtDataFinal_, QStringLiteral("Final")))
        return;

    // Emptied before the query, so a failed or empty search leaves no stale titles on screen.
    model_->setTitulos({});
    // Starts as an empty success so it can be assigned inside the cursor scope.
    Resultado<QVector<TituloEmAberto>> encontrados = QVector<TituloEmAberto>();
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor when the scope ends, even on an exception, and before any
        // message box opens.
        const auto restauraCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        // The trimmed document text filters the search whether or not a payer is selected.
        encontrados = TitulosEmAbertoQuorel(dm_).pesquisar(
            edtDataInicial_->nullableDate(), edtDataFinal_->nullableDate(), edtCPFCNPJ_->text().trimmed());
    }
    if (!encontrados) {
        avisa(QMessageBox::Critical, encontrados.mensagem());
        return;
    }
    QVector<TituloEmAberto> titulos = *std::move(encontrados);
    if (titulos.isEmpty()) {
        // After a generation an empty list means every ticked title went into files; the flag is
        // cleared so the message shows once.
        if (geracaoRecente_) {
            geracaoRecente_ = false;
            avisa(QMessageBox::Information, QStringLiteral("Foram Gerados Todos os Arquivos!"));
        } else {
            avisa(QMessageBox::Information, QStringLiteral("Não Existe Títulos com os Dados Informados!"));
        }
        return;
    }
    model_->setTitulos(std::move(titulos));
}

void TFConsulta::concluiInterrompidos() {
    // Each message returned gets its own warning box; an empty list shows nothing.
    const Resultado<QStringList> avisos = GeracaoLoteQuorel(dm_, relogio_).concluirInterrompidos();
    if (!avisos) {
        avisa(QMessageBox::Critical, avisos.mensagem());
        return;
    }
    for (const QString& texto : *avisos) avisa(QMessageBox::Warning, texto);
}

void TFConsulta::gerarArquivo() {
    // A call while a batch runs returns at once.
    if (gerando_) return;
    // Nothing to send: said before asking anything.
    if (model_->rowCount() == 0) {
        avisa(QMessageBox::Information, QStringLiteral("Não Existe Títulos para Gerar Arquivo!"));
        return;
    }
    // Ticked codes, in the order the model gives them.
    const QVector<int> marcados = model_->marcados();
    if (marcados.isEmpty()) {
        avisa(QMessageBox::Information, QStringLiteral("Nenhum título marcado"));
        return;
    }
    // Reads the enum back from the item data set in montaRodape.
    const auto modelo = static_cast<ModeloArquivoQuorel>(cbModeloArquivo_->currentData().toInt());
    const QString pergunta = modelo == ModeloArquivoQuorel::Cnab
                                 ? QStringLiteral("Deseja Gerar Arquivo Modelo CNAB o Quorel?")
                                 : QStringLiteral("Deseja Gerar Arquivo Padrão para o Quorel?");
    // A No ends here with nothing changed.
    if (!pergunta_(this, QStringLiteral("ATENÇÃO"), pergunta)) return;
    // A batch a crash left between its file and its storing is finished
    // first, so this one gets the next number.
    concluiInterrompidos();

    // geracaoRecente_ is set here so the pesquisar at the end reads an empty result as "all
    // generated"; every other exit clears it.
    gerando_ = true;
    geracaoRecente_ = true;
    // Disabled so no search, second batch or close can start while the progress box lets events
    // through.
    btnGerarArquivo_->setEnabled(false);
    btnPesquisar_->setEnabled(false);
    btnSair_->setEnabled(false);

    // Runs here, on the screen's thread, under a window-modal progress box:
    // each step lets the window repaint and answer "Cancelar", while the
    // screen's commands stay locked until the batch is done.
    QProgressDialog progresso(QStringLiteral("Gerando arquivo para o Quorel..."), QStringLiteral("Cancelar"), 0,
                              static_cast<int>(marcados.size()), this);
    progresso.setWindowTitle(QStringLiteral("Gerar Arquivo"));
    progresso.setWindowModality(Qt::WindowModal);
    // Shown at once: while it is up the screen answers repaints and
    // "Cancelar", so each step must let events through.
    progresso.setMinimumDuration(0);
    // Range 0 to the number of ticked titles; with minimum duration 0, setValue(0) shows the box
    // before the first title.
    progresso.setValue(0);
    const Resultado<GeracaoLoteQuorel::LoteGerado> resultado =
        GeracaoLoteQuorel(dm_, relogio_).gerar(marcados, modelo, [&progresso](int feitos, int) {
            progresso.setValue(feitos);
            return !progresso.wasCanceled();
        });
    // reset hides the box (autoClose is on by default) before any message appears.
    progresso.reset();

    // Flags and buttons come back before any message, whatever the result.
    gerando_ = false;
    btnGerarArquivo_->setEnabled(true);
    btnPesquisar_->setEnabled(true);
    btnSair_->setEnabled(true);

    // A user's stop shows as information, any other failure as critical; clearing geracaoRecente_
    // keeps a later empty search reading as "no titles".
    if (!resultado) {
        geracaoRecente_ = false;
        avisa(resultado.falha().cancelada ? QMessageBox::Information : QMessageBox::Critical, resultado.mensagem());
        return;
    }
    // Split into name and folder; the folder is what "Abrir pasta" opens.
    const QFileInfo arquivo(resultado->arquivo);
    // Batch 12 with 3 titles reads "Lote 12 gerado com 3 título(s).", then the file name and the
    // folder in native separators.
    avisoArquivo_(this,
                  QStringLiteral("Lote %1 gerado com %2 título(s).\n\nArquivo: %3\nPasta: %4")
                      .arg(resultado->lote)
                      .arg(resultado->exportados.size())
                      .arg(arquivo.fileName(), QDir::toNativeSeparators(arquivo.absolutePath())),
                  arquivo.absolutePath());
    // Shown only when the generation set a warning.
    if (!resultado->aviso.isEmpty()) avisa(QMessageBox::Warning, resultado->aviso);
    // Lists each left-out title on its own line under the batch number.
    if (!resultado->ignorados.isEmpty())
        avisa(QMessageBox::Warning,
              QStringLiteral("Os títulos abaixo não estavam mais em aberto (foram remetidos ao banco ou excluídos) "
                             "e ficaram fora do lote %1:\n\n%2")
                  .arg(resultado->lote)
                  .arg(resultado->ignorados.join(QLatin1Char('\n'))));
    pesquisar();
    geracaoRecente_ = false;
}

void TFConsulta::closeEvent(QCloseEvent* event) {
    // Close requests arriving while a batch runs, through the events the progress box processes,
    // are ignored.
    if (gerando_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
