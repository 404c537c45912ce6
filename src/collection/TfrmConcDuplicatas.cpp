/*
 * Runs the remittance screen. The user chooses a bank account, lists titles with Visualizar into
 * TitulosRemessaModel, marks them, and then generates a remittance file or puts them back in the
 * portfolio; a hidden Parametros tab edits the account and its settings. executando_ is set around
 * each long run and blocks re-entry. The model's mode, remessaGerada_ and the tab state decide in
 * atualizaBotoes which commands are open, so that method runs after each change to them. Questions
 * and messages go through function members set in the constructor. The chosen account is saved to
 * the settings on closing and restored on opening.
 */
#include "collection/TfrmConcDuplicatas.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "collection/AbaRetorno.h"
#include "collection/ContasCobranca.h"
#include "collection/ParametrosCobranca.h"
#include "collection/ProblemasRemessaDialog.h"
#include "collection/RetiradaTitulos.h"
#include "collection/SelecaoTitulos.h"
#include "data/DateBridge.h"
#include "data/TDTM.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/EntryRules.h"
#include "widgets/NullableDateEdit.h"
#include "widgets/TfrmObsNota.h"

namespace {

// Shown by visualizar, gerarRemessa and abrirParametros when no account is chosen.
const QString kSemConta = QStringLiteral("Selecionar o Banco e Convênio");
const QString kTituloAvisos = QStringLiteral("Cobrantex");

// Builds a read-only field for the payer panel. It has no parent until a layout places it.
QLineEdit* somenteLeitura(const char* nome) {
    auto* campo = new QLineEdit;
    campo->setObjectName(QLatin1String(nome));
    campo->setReadOnly(true);
    return campo;
}

// A tooltip is set only when one is given.
QPushButton* botao(const char* nome, const QString& texto, const QString& dica = {}) {
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

// Opens the folder that holds the file, not the file itself.
void abrePastaDe(const QString& arquivo) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absolutePath()));
}

}  // namespace

TfrmConcDuplicatas::TfrmConcDuplicatas(TDTM& dm, const boleto::Clock& relogio, QWidget* parent)
    : QDialog(parent), dm_(dm), relogio_(relogio), ini_(dm.dataFolder()) {
    setObjectName(QStringLiteral("frmConcDuplicatas"));
    setWindowTitle(QStringLiteral("Conciliação de Duplicatas"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // Returns true only for Ok. Cancel is the default button, so pressing Enter does not confirm.
    pergunta_ = [](QWidget* pai, const QString& titulo, const QString& texto) {
        QMessageBox caixa(QMessageBox::Question, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel, pai);
        caixa.button(QMessageBox::Cancel)->setText(QStringLiteral("Cancelar"));
        caixa.setDefaultButton(QMessageBox::Cancel);
        return caixa.exec() == QMessageBox::Ok;
    };
    aviso_ = [](QWidget* pai, QMessageBox::Icon icone, const QString& texto) {
        QMessageBox caixa(icone, kTituloAvisos, texto, QMessageBox::Ok, pai);
        caixa.exec();
    };
    mostraProblemas_ = [](QWidget* pai, const QVector<GeracaoRemessa::Problema>& problemas) {
        ProblemasRemessaDialog(problemas, pai).exec();
    };
    // The folder is opened only after the box closes, and only if Abrir Pasta was the button
    // clicked.
    mostraArquivo_ = [](QWidget* pai, const QString& arquivo) {
        QMessageBox caixa(QMessageBox::Information, kTituloAvisos, QStringLiteral("Remessa Gerada com Sucesso"),
                          QMessageBox::Ok, pai);
        caixa.setInformativeText(QStringLiteral("Arquivo: %1").arg(QDir::toNativeSeparators(arquivo)));
        QPushButton* abrir = caixa.addButton(QStringLiteral("Abrir Pasta"), QMessageBox::ActionRole);
        caixa.exec();
        if (caixa.clickedButton() == abrir) abrePastaDe(arquivo);
    };

    model_ = new TitulosRemessaModel(this);
    tbParametros_ = new ParametrosCobranca;
    tbParametros_->setObjectName(QStringLiteral("TbParametros"));
    tbRetorno_ = new AbaRetorno;
    tbRetorno_->setObjectName(QStringLiteral("TbRetorno"));
    paginas_ = new QTabWidget;
    paginas_->setObjectName(QStringLiteral("PageControl1"));
    paginas_->addTab(montaRemessa(), QStringLiteral("Remessa"));
    paginas_->addTab(tbRetorno_, QStringLiteral("Retorno"));
    paginas_->addTab(tbParametros_, QStringLiteral("Parametros"));
    // The Parametros tab stays hidden until abrirParametros. While it is visible, atualizaBotoes
    // disables the bottom buttons and the account box.
    paginas_->setTabVisible(paginas_->indexOf(tbParametros_), false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(montaTopo());
    layout->addWidget(paginas_, 1);
    layout->addWidget(montaRodape());

    connect(tbParametros_, &ParametrosCobranca::salvar, this, &TfrmConcDuplicatas::salvarParametros);
    connect(tbParametros_, &ParametrosCobranca::voltar, this, &TfrmConcDuplicatas::voltarParametros);
    connect(model_, &TitulosRemessaModel::marcacaoAlterada, this, &TfrmConcDuplicatas::atualizaTotais);
    // A reset of the list refreshes the payer panel, which clears it when no row is current.
    connect(model_, &QAbstractItemModel::modelReset, this, &TfrmConcDuplicatas::linhaAtual);

    // Opening: the e-mail settings and today's period, the accounts, and
    // the account chosen when the screen last closed.
    carregarConfiguracao();
    // The accounts must be loaded into edtBanco_ before restaurarConta searches them by code.
    carregarContas();
    restaurarConta();
    // With an empty model this shows zero titles and zero value.
    atualizaTotais();
    atualizaBotoes();
    resize(1100, 700);
    EnterMovesFocus::install(this);
}

TfrmConcDuplicatas::~TfrmConcDuplicatas() = default;

QWidget* TfrmConcDuplicatas::montaTopo() {
    edtBanco_ = new QComboBox;
    edtBanco_->setObjectName(QStringLiteral("edtBanco"));
    edtBanco_->setMinimumContentsLength(60);
    // carregarContas blocks this signal while it refills the box, so contaAlterada does not run
    // then.
    connect(edtBanco_, &QComboBox::currentIndexChanged, this, &TfrmConcDuplicatas::contaAlterada);
    auto* topo = new QWidget;
    auto* l = new QHBoxLayout(topo);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Banco - Convênio")));
    l->addWidget(edtBanco_, 1);
    return topo;
}

QWidget* TfrmConcDuplicatas::montaRemessa() {
    porVencimento_ = new QRadioButton(QStringLiteral("Vencimento"));
    porVencimento_->setObjectName(QStringLiteral("RadioButton1"));
    // Vencimento is checked at start, the same default as FiltroTitulos.
    porVencimento_->setChecked(true);
    porEmissao_ = new QRadioButton(QStringLiteral("Emissão"));
    porEmissao_->setObjectName(QStringLiteral("RadioButton2"));
    porRemessa_ = new QRadioButton(QStringLiteral("Remessa"));
    porRemessa_->setObjectName(QStringLiteral("RadioButton3"));
    // Choosing a date column can switch the Situação through dataEscolhida.
    for (QRadioButton* r : {porVencimento_, porEmissao_, porRemessa_})
        connect(r, &QRadioButton::clicked, this, &TfrmConcDuplicatas::dataEscolhida);

    dataInicial_ = new NullableDateEdit;
    dataInicial_->setObjectName(QStringLiteral("DateEdit1"));
    dataFinal_ = new NullableDateEdit;
    dataFinal_->setObjectName(QStringLiteral("DateEdit2"));
    cbRemessa_ = new QComboBox;
    cbRemessa_->setObjectName(QStringLiteral("cbRemessa"));
    cbRemessa_->addItems({QStringLiteral("Nova Remessa"), QStringLiteral("Consulta Remessa")});
    connect(cbRemessa_, &QComboBox::currentIndexChanged, this, &TfrmConcDuplicatas::modoAlterado);
    edtRemessa_ = new QLineEdit;
    edtRemessa_->setObjectName(QStringLiteral("EdtRemessa"));
    EntryRules::digitsOnly(edtRemessa_, 9);
    edtLancamento_ = new QLineEdit;
    edtLancamento_->setObjectName(QStringLiteral("edtLancamento"));
    EntryRules::digitsOnly(edtLancamento_, 9);
    // Both fields start disabled and are enabled only in Consulta Remessa, by modoAlterado.
    edtRemessa_->setEnabled(false);
    edtLancamento_->setEnabled(false);
    btnVisualizar_ = botao("BitBtn6", QStringLiteral("Visualizar"));
    connect(btnVisualizar_, &QPushButton::clicked, this, &TfrmConcDuplicatas::visualizar);

    auto* filtro = new QGroupBox;
    auto* f = new QGridLayout(filtro);
    f->addWidget(porVencimento_, 0, 0);
    f->addWidget(porEmissao_, 0, 1);
    f->addWidget(porRemessa_, 0, 2);
    f->addWidget(dataInicial_, 1, 0);
    f->addWidget(new QLabel(QStringLiteral("Até")), 1, 1, Qt::AlignCenter);
    f->addWidget(dataFinal_, 1, 2);
    f->addWidget(new QLabel(QStringLiteral("Situação")), 0, 3);
    f->addWidget(cbRemessa_, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("No.Remessa")), 0, 4);
    f->addWidget(edtRemessa_, 1, 4);
    f->addWidget(new QLabel(QStringLiteral("Seu Número")), 0, 5);
    f->addWidget(edtLancamento_, 1, 5);
    f->addWidget(btnVisualizar_, 1, 6);
    f->setColumnStretch(7, 1);

    grade_ = new QTableView;
    grade_->setObjectName(QStringLiteral("cxGrid1"));
    grade_->setModel(model_);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    // Sets the row height to the font height plus 6 pixels.
    grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 6);
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade_, &QTableView::doubleClicked, this, &TfrmConcDuplicatas::editarObservacoes);
    connect(grade_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmConcDuplicatas::linhaAtual);

    popup_ = new QMenu(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* marcar = popup_->addAction(QStringLiteral("Marcar todos"), this, [this] { model_->marcarTodos(true); });
    marcar->setObjectName(QStringLiteral("actMarcarTodos"));
    QAction* desmarcar =
        popup_->addAction(QStringLiteral("Desmarcar Todos"), this, [this] { model_->marcarTodos(false); });
    desmarcar->setObjectName(QStringLiteral("actDesmarcarTodos"));
    popup_->addSeparator();
    QAction* ocorrencias = popup_->addAction(QStringLiteral("Ocorrências"));
    ocorrencias->setObjectName(QStringLiteral("actOcorrencias"));
    // Ocorrências is added disabled and has no handler.
    ocorrencias->setEnabled(false);
    QAction* retirar = popup_->addAction(QStringLiteral("Retirar os Títulos da Remessa e voltar para Carteira"), this,
                                         &TfrmConcDuplicatas::retirarDaRemessa);
    retirar->setObjectName(QStringLiteral("actRetirar"));
    connect(grade_, &QTableView::customContextMenuRequested, this, [this](const QPoint& onde) {
        // The menu does not open while a generation or a retirada is running.
        if (!executando_) popup_->popup(grade_->viewport()->mapToGlobal(onde));
    });

    lblTotal_ = new QLabel;
    lblTotal_->setObjectName(QStringLiteral("lblTotal"));
    lblTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    btnObservacoes_ = botao("EdtObservacoes", QStringLiteral("Observações"));
    btnRemessa_ = botao("btnRemessa", QStringLiteral("Gerar Remessa"), QStringLiteral("Gerar Remessa dos Boletos"));
    btnImpBoleto_ = botao("BtnImpBoleto", QStringLiteral("Imprimir Boletos"),
                          QStringLiteral("A impressão de boletos chega numa próxima versão."));
    btnGeraEmail_ = botao("btnGeraEmail", QStringLiteral("Boletos por Email"),
                          QStringLiteral("O envio de boletos por e-mail chega numa próxima versão."));
    // Hidden at start. When shown, it is enabled only when kImpressaoDisponivel is also true.
    btnGeraEmail_->hide();
    connect(btnObservacoes_, &QPushButton::clicked, this, &TfrmConcDuplicatas::editarObservacoes);
    connect(btnRemessa_, &QPushButton::clicked, this, &TfrmConcDuplicatas::gerarRemessa);

    lblArquivo_ = new QLabel;
    lblArquivo_->setObjectName(QStringLiteral("lblArquivo"));
    lblArquivo_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    btnAbrirPasta_ = botao("btnAbrirPasta", QStringLiteral("Abrir Pasta"),
                           QStringLiteral("Abre a pasta do arquivo de remessa gerado"));
    // Stays hidden until mostraUltimoArquivo receives a non-empty path.
    btnAbrirPasta_->hide();
    connect(btnAbrirPasta_, &QPushButton::clicked, this, &TfrmConcDuplicatas::abrirPasta);

    auto* comandos = new QHBoxLayout;
    comandos->addWidget(btnObservacoes_);
    comandos->addStretch(1);
    comandos->addWidget(btnRemessa_);
    comandos->addWidget(btnImpBoleto_);
    comandos->addWidget(btnGeraEmail_);
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(lblArquivo_, 1);
    arquivo->addWidget(btnAbrirPasta_);

    tbRemessa_ = new QWidget;
    tbRemessa_->setObjectName(QStringLiteral("TbRemessa"));
    auto* l = new QVBoxLayout(tbRemessa_);
    l->addWidget(filtro);
    l->addWidget(grade_, 1);
    l->addWidget(lblTotal_);
    l->addWidget(montaPainelSacado());
    l->addLayout(comandos);
    l->addLayout(arquivo);
    return tbRemessa_;
}

QWidget* TfrmConcDuplicatas::montaPainelSacado() {
    sacadoCodigo_ = somenteLeitura("edtSacadoCodigo");
    sacadoCodigo_->setMaximumWidth(90);
    sacadoNome_ = somenteLeitura("edtSacadoNome");
    sacadoEndereco_ = somenteLeitura("edtSacadoEndereco");
    sacadoBairro_ = somenteLeitura("edtSacadoBairro");
    sacadoCidade_ = somenteLeitura("edtSacadoCidade");
    sacadoEstado_ = somenteLeitura("edtSacadoEstado");
    sacadoEstado_->setMaximumWidth(40);
    sacadoCep_ = somenteLeitura("edtSacadoCep");
    sacadoCep_->setMaximumWidth(90);
    sacadoObservacoes_ = new QPlainTextEdit;
    sacadoObservacoes_->setObjectName(QStringLiteral("edtSacadoObservacoes"));
    sacadoObservacoes_->setReadOnly(true);
    sacadoObservacoes_->setMaximumHeight(sacadoObservacoes_->fontMetrics().height() * 4);

    auto* painel = new QGroupBox;
    painel->setObjectName(QStringLiteral("pnSacado"));
    auto* g = new QGridLayout(painel);
    g->addWidget(new QLabel(QStringLiteral("Código:")), 0, 0);
    g->addWidget(sacadoCodigo_, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente")), 0, 2);
    g->addWidget(sacadoNome_, 0, 3, 1, 5);
    g->addWidget(new QLabel(QStringLiteral("Endereço:")), 1, 0);
    g->addWidget(sacadoEndereco_, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Bairro:")), 1, 4);
    g->addWidget(sacadoBairro_, 1, 5, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Cidade:")), 2, 0);
    g->addWidget(sacadoCidade_, 2, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Estado:")), 2, 4);
    g->addWidget(sacadoEstado_, 2, 5);
    g->addWidget(new QLabel(QStringLiteral("Cep:")), 2, 6);
    g->addWidget(sacadoCep_, 2, 7);
    g->addWidget(new QLabel(QStringLiteral("Observações:")), 0, 8);
    g->addWidget(sacadoObservacoes_, 1, 8, 2, 1);
    g->setColumnStretch(3, 2);
    g->setColumnStretch(8, 3);
    return painel;
}

QWidget* TfrmConcDuplicatas::montaRodape() {
    cxBancoDados_ = new QLabel;
    cxBancoDados_->setObjectName(QStringLiteral("cxBancoDados"));
    cxMensagem_ = new QLabel(QStringLiteral("Mensagem:"));
    cxMensagem_->setObjectName(QStringLiteral("cxMensagem"));
    btnParametros_ = botao("BitBtn4", QStringLiteral("Parametros"), QStringLiteral("Editar Parametros"));
    btnFechar_ = botao("BitBtn5", QStringLiteral("Fechar o Sistema"), QStringLiteral("Sair do Sistema"));
    connect(btnParametros_, &QPushButton::clicked, this, &TfrmConcDuplicatas::abrirParametros);
    // Goes through the reject override below, which saves the chosen account and refuses to close
    // during a run.
    connect(btnFechar_, &QPushButton::clicked, this, &QDialog::reject);

    auto* status = new QVBoxLayout;
    status->addWidget(cxBancoDados_);
    status->addWidget(cxMensagem_);
    pnBotoes_ = new QWidget;
    pnBotoes_->setObjectName(QStringLiteral("pnBotoes"));
    auto* botoes = new QHBoxLayout(pnBotoes_);
    botoes->setContentsMargins(0, 0, 0, 0);
    botoes->addWidget(btnParametros_);
    botoes->addWidget(btnFechar_);

    auto* rodape = new QWidget;
    auto* l = new QHBoxLayout(rodape);
    l->setContentsMargins(0, 0, 0, 0);
    l->addLayout(status, 1);
    l->addWidget(pnBotoes_);
    return rodape;
}

// Reloads the internet settings and resets both dates to today from relogio_. contaAlterada calls
// it too, so changing the account also resets the period.
void TfrmConcDuplicatas::carregarConfiguracao() {
    internet_ = ini_.lerInternet();
    tbParametros_->mostrarInternet(internet_);
    const QDate hoje = DateBridge::toQDate(relogio_.today());
    dataInicial_->setNullableDate(hoje);
    dataFinal_->setNullableDate(hoje);
}

void TfrmConcDuplicatas::carregarContas() {
    // Remembers the current account before the refill so its code can be selected again. If that
    // account no longer exists, findData gives -1 and nothing is selected.
    const std::optional<ContaCobranca> atual = contaEscolhida();
    Resultado<QVector<ContaCobranca>> contas = ContasCobranca(dm_).listar();
    // On failure, contas_ and the box keep their previous contents.
    if (!contas) {
        avisa(QMessageBox::Critical, contas.mensagem());
        return;
    }
    contas_ = *std::move(contas);
    // With signals blocked, contaAlterada does not run for the refill. Callers that need its
    // effects do that work themselves, as salvarParametros does.
    const QSignalBlocker bloqueio(edtBanco_);
    edtBanco_->clear();
    for (const ContaCobranca& c : contas_) edtBanco_->addItem(c.descricao(), c.codigo);
    edtBanco_->setCurrentIndex(atual ? edtBanco_->findData(atual->codigo) : -1);
}

void TfrmConcDuplicatas::restaurarConta() {
    // The account itself; a settings file of an older installation holds only
    // a bank number, which brings back the first account of that bank.
    const ContaEscolhida guardada = ini_.lerContaEscolhida();
    // Looks up the stored code first, then falls back to the bank number. The first account of
    // that bank, in contas_ order, wins.
    int indice = guardada.codigo ? edtBanco_->findData(guardada.codigo) : -1;
    if (indice < 0 && guardada.banco) {
        for (int i = 0; i < contas_.size() && indice < 0; ++i)
            if (contas_[i].numeroBanco() == guardada.banco) indice = i;
    }
    edtBanco_->setCurrentIndex(indice);
    // Setting -1 when the box is already at -1 emits no change signal, so contaAlterada is called
    // directly to clear the status line.
    if (indice < 0) contaAlterada(-1);
}

std::optional<ContaCobranca> TfrmConcDuplicatas::contaEscolhida() const {
    // Gives nullopt when the box does not exist yet, when nothing is chosen, or when the index is
    // outside contas_.
    const int i = edtBanco_ ? edtBanco_->currentIndex() : -1;
    if (i < 0 || i >= contas_.size()) return std::nullopt;
    return contas_[i];
}

void TfrmConcDuplicatas::contaAlterada(int indice) {
    const std::optional<ContaCobranca> conta = contaEscolhida();
    // Only the status text is cleared. configuracao_ keeps the settings of the previous account.
    if (indice < 0 || !conta) {
        cxBancoDados_->clear();
        return;
    }
    carregarConfiguracao();
    // The settings of the newly chosen account replace configuracao_, which later generations use.
    configuracao_ = ini_.lerConta(*conta);
    tbParametros_->mostrarConfiguracao(*conta, configuracao_);
    cxBancoDados_->setText(conta->descricao());
}

ModoRemessa TfrmConcDuplicatas::modoEscolhido() const {
    // Index 1 is Consulta Remessa, in the order montaRemessa adds the items. Reordering them must
    // change this test.
    return cbRemessa_->currentIndex() == 1 ? ModoRemessa::Consulta : ModoRemessa::Nova;
}

void TfrmConcDuplicatas::modoAlterado() {
    const bool consulta = modoEscolhido() == ModoRemessa::Consulta;
    edtRemessa_->setEnabled(consulta);
    edtLancamento_->setEnabled(consulta);
    atualizaBotoes();
}

void TfrmConcDuplicatas::dataEscolhida() {
    // A date by Remessa switches to Consulta, and any other date switches to Nova. modoAlterado
    // then runs through the combo's signal if the index changed.
    cbRemessa_->setCurrentIndex(porRemessa_->isChecked() ? 1 : 0);
}

void TfrmConcDuplicatas::avisa(QMessageBox::Icon icone, const QString& texto) {
    aviso_(this, icone, texto);
}

void TfrmConcDuplicatas::atualizaBotoes() {
    const bool lista = model_->rowCount() > 0;
    // The list answers for the mode it was made in: after a change of mode
    // it must be made again before anything is generated or printed from it.
    const bool mesmoModo = modoEscolhido() == model_->modo();
    const bool nova = model_->modo() == ModoRemessa::Nova;
    btnVisualizar_->setEnabled(!executando_);
    // Example: a list made in Nova, with the combo still on Nova and no remittance generated yet,
    // enables Gerar Remessa. After a generation, or after switching to Consulta, it is disabled.
    btnRemessa_->setEnabled(!executando_ && lista && mesmoModo && nova && !remessaGerada_);
    // Printing is allowed for a Consulta list, or for a Nova list after its remittance was
    // generated.
    const bool imprimir = !executando_ && lista && mesmoModo && (!nova || remessaGerada_);
    btnImpBoleto_->setEnabled(kImpressaoDisponivel && imprimir);
    btnGeraEmail_->setEnabled(kImpressaoDisponivel && imprimir);
    btnObservacoes_->setEnabled(!executando_ && lista);
    // The bottom buttons and the account box stay closed during a run and while parameters are
    // being edited, so the account cannot change under an edit.
    pnBotoes_->setEnabled(!executando_ && !paginas_->isTabVisible(paginas_->indexOf(tbParametros_)));
    edtBanco_->setEnabled(pnBotoes_->isEnabled());
    cxMensagem_->setText(lista && !mesmoModo
                             ? QStringLiteral("Mensagem: a Situação mudou depois da lista; clique em Visualizar.")
                             : QStringLiteral("Mensagem:"));
}

void TfrmConcDuplicatas::atualizaTotais() {
    lblTotal_->setText(QStringLiteral("Títulos: %1   Marcados: %2   Valor marcado: R$ %3")
                           .arg(model_->rowCount())
                           .arg(model_->quantidadeMarcada())
                           .arg(QString::fromStdString(model_->totalMarcado().formatBR())));
}

void TfrmConcDuplicatas::linhaAtual() {
    // When there is no current row, t is null and every field is cleared.
    const TituloRemessa* t = model_->titulo(grade_->currentIndex().row());
    sacadoCodigo_->setText(t ? QString::number(t->cliente) : QString());
    sacadoNome_->setText(t ? t->nomeCliente : QString());
    sacadoEndereco_->setText(t ? t->endereco : QString());
    sacadoBairro_->setText(t ? t->bairro : QString());
    sacadoCidade_->setText(t ? t->cidade : QString());
    sacadoEstado_->setText(t ? t->estado : QString());
    sacadoCep_->setText(t ? t->cep : QString());
    sacadoObservacoes_->setPlainText(t ? t->observacoes : QString());
}

void TfrmConcDuplicatas::visualizar() {
    if (executando_) return;
    // The list and remessaGerada_ are cleared before the checks, so a Visualizar that stops early
    // leaves an empty list.
    model_->limpar();
    remessaGerada_ = false;
    atualizaBotoes();
    if (!contaEscolhida()) {
        avisa(QMessageBox::Information, kSemConta);
        return;
    }
    // Reports only the first empty date and moves the focus to it.
    for (NullableDateEdit* campo : {dataInicial_, dataFinal_}) {
        if (!campo->isEmpty()) continue;
        avisa(QMessageBox::Information, campo == dataInicial_ ? QStringLiteral("Informe a Data Inicial!")
                                                              : QStringLiteral("Informe a Data Final!"));
        campo->setFocus();
        return;
    }
    FiltroTitulos filtro;
    filtro.modo = modoEscolhido();
    filtro.data = porEmissao_->isChecked()   ? DataSelecao::Emissao
                  : porRemessa_->isChecked() ? DataSelecao::Remessa
                                             : DataSelecao::Vencimento;
    filtro.de = dataInicial_->nullableDate();
    filtro.ate = dataFinal_->nullableDate();
    if (filtro.modo == ModoRemessa::Consulta) {
        // An empty field means no filter. The digits are turned into a number.
        if (!edtRemessa_->text().isEmpty()) filtro.numeroRemessa = edtRemessa_->text().toLongLong();
        if (!edtLancamento_->text().isEmpty()) filtro.seuNumero = edtLancamento_->text().toLongLong();
    }

    Resultado<QVector<TituloRemessa>> titulos = QVector<TituloRemessa>();
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // The guard restores the cursor on leaving this block, whatever selecionar returns.
        const auto restaura = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        titulos = SelecaoTitulos(dm_).selecionar(filtro);
    }
    if (!titulos) {
        avisa(QMessageBox::Critical, titulos.mensagem());
        return;
    }
    // An empty result shows a message and leaves the list empty.
    if (titulos->isEmpty()) {
        avisa(QMessageBox::Information, QStringLiteral("Registros não localizado"));
        return;
    }
    // The model keeps the mode of this list, which atualizaBotoes compares with the combo.
    model_->setTitulos(*std::move(titulos), filtro.modo);
    // Making the first row current fills the payer panel through currentRowChanged.
    grade_->setCurrentIndex(model_->index(0, TitulosRemessaModel::NomeCliente));
    grade_->resizeColumnsToContents();
    // Long names are cut, not the columns after them.
    grade_->setColumnWidth(TitulosRemessaModel::NomeCliente,
                           std::clamp(grade_->columnWidth(TitulosRemessaModel::NomeCliente), 220, 320));
    atualizaBotoes();
}

// Reached both by a double click on the grid and by the Observações button. The edited text goes
// through model_->setObservacoes and the panel is refreshed.
void TfrmConcDuplicatas::editarObservacoes() {
    const int linha = grade_->currentIndex().row();
    const TituloRemessa* t = model_->titulo(linha);
    if (!t || executando_) return;
    TfrmObsNota dialogo(this);
    dialogo.setTexto(t->observacoes);
    if (dialogo.exec() != QDialog::Accepted) return;
    model_->setObservacoes(linha, dialogo.texto());
    linhaAtual();
}

void TfrmConcDuplicatas::gerarRemessa() {
    // Checks the button's state again, so a call that does not come from the button still obeys
    // the atualizaBotoes conditions.
    if (executando_ || !btnRemessa_->isEnabled()) return;
    const std::optional<ContaCobranca> conta = contaEscolhida();
    if (!conta) {
        avisa(QMessageBox::Information, kSemConta);
        return;
    }
    const QVector<int> linhas = model_->linhasMarcadas();
    if (linhas.isEmpty()) {
        avisa(QMessageBox::Information, QStringLiteral("Nenhum título marcado"));
        return;
    }
    GeracaoRemessa geracao(dm_, relogio_);
    // Gets the next number and file path before asking, so the question can show the number.
    const Resultado<GeracaoRemessa::Proxima> proxima = geracao.proxima(conta->codigo, configuracao_);
    if (!proxima) {
        avisa(QMessageBox::Critical, proxima.mensagem());
        return;
    }
    if (!pergunta_(this, QStringLiteral("Confirmação"),
                   QStringLiteral("Confirma a Geração da Remessa de Número: %1").arg(proxima->numero)))
        return;
    GeracaoRemessa::Pedido pedido;
    // An existing file needs a second confirmation. Only then is substituirArquivo set.
    if (QFileInfo::exists(proxima->arquivo)) {
        if (!pergunta_(this, QStringLiteral("Confirmação"),
                       QStringLiteral("Já existe o arquivo de remessa %1; ele pode já ter sido enviado ao banco.\n"
                                      "Deseja substituí-lo?")
                           .arg(QDir::toNativeSeparators(proxima->arquivo))))
            return;
        pedido.substituirArquivo = true;
    }
    pedido.conta = conta->codigo;
    // The model's mode equals the chosen one here, since the button requires the same mode.
    pedido.modo = model_->modo();
    pedido.titulos = model_->marcados();
    pedido.configuracao = configuracao_;
    // Passes the number the user confirmed to gerar.
    pedido.numeroEsperado = proxima->numero;

    // Set before the modal progress dialog, so events handled during the run cannot start another
    // one. It is cleared once gerar returns.
    executando_ = true;
    atualizaBotoes();
    QProgressDialog progresso(QStringLiteral("Gerando a remessa %1...").arg(proxima->numero),
                              QStringLiteral("Cancelar"), 0, static_cast<int>(linhas.size()), this);
    progresso.setWindowTitle(QStringLiteral("Gerar Remessa"));
    progresso.setWindowModality(Qt::WindowModal);
    // A minimum duration of 0 shows the dialog at once instead of after a delay.
    progresso.setMinimumDuration(0);
    progresso.setValue(0);
    QVector<GeracaoRemessa::Problema> problemas;
    const Resultado<GeracaoRemessa::RemessaGerada> r = geracao.gerar(
        pedido,
        [&progresso](int feitos, int) {
            progresso.setValue(feitos);
            // Returning false asks gerar to stop.
            return !progresso.wasCanceled();
        },
        &problemas);
    // Closes the progress dialog before any message appears.
    progresso.reset();
    executando_ = false;
    atualizaBotoes();

    if (!r) {
        // A cancel gives an information box. A failure with a list of problems opens the problems
        // dialog. Any other failure shows the error.
        if (r.falha().cancelada)
            avisa(QMessageBox::Information, r.mensagem());
        else if (!problemas.isEmpty())
            mostraProblemas_(this, problemas);
        else
            avisa(QMessageBox::Critical, r.mensagem());
        return;
    }
    // Uses the rows marked before the run, in linhas, to store each title's Nosso Número, the
    // remittance number and its date.
    model_->registrarRemessa(linhas, r->nossoNumeros, r->numero, r->data);
    // Gerar Remessa stays disabled from now until the next Visualizar.
    remessaGerada_ = true;
    atualizaBotoes();
    mostraUltimoArquivo(r->arquivo);
    // The warning is shown before the success box.
    if (!r->aviso.isEmpty()) avisa(QMessageBox::Warning, r->aviso);
    mostraArquivo_(this, r->arquivo);
}

void TfrmConcDuplicatas::mostraUltimoArquivo(const QString& arquivo) {
    ultimoArquivo_ = arquivo;
    lblArquivo_->setText(QStringLiteral("Arquivo gerado: %1").arg(QDir::toNativeSeparators(arquivo)));
    btnAbrirPasta_->setVisible(!arquivo.isEmpty());
}

void TfrmConcDuplicatas::abrirPasta() {
    if (!ultimoArquivo_.isEmpty()) abrePastaDe(ultimoArquivo_);
}

void TfrmConcDuplicatas::retirarDaRemessa() {
    if (executando_) return;
    const QVector<TituloRemessa> marcados = model_->marcados();
    if (marcados.isEmpty()) {
        avisa(QMessageBox::Information, QStringLiteral("Nenhum título marcado"));
        return;
    }
    // Counts the marked titles with a non-blank Nosso Número, so the question can warn about them.
    const auto comNumero = std::count_if(marcados.begin(), marcados.end(),
                                         [](const TituloRemessa& t) { return !t.nossoNumero.trimmed().isEmpty(); });
    QString texto = QStringLiteral("Tem certeza que deseja retirar os Títulos da Remessa e retornar para Carteira? ");
    texto += QStringLiteral("\n\n%1 título(s) marcado(s) voltarão para a carteira, sem remessa.").arg(marcados.size());
    if (comNumero > 0)
        texto += QStringLiteral(
                     "\n%1 deles perderão o Nosso Número já registrado no banco: peça a baixa desses "
                     "títulos ao banco.")
                     .arg(comNumero);
    if (!pergunta_(this, QStringLiteral("Confirmação"), texto)) return;

    QVector<int> codigos;
    // Only the title codes go to RetiradaTitulos.
    for (const TituloRemessa& t : marcados) codigos.append(t.titulo);
    executando_ = true;
    atualizaBotoes();
    QProgressDialog progresso(QStringLiteral("Retirando os títulos da remessa..."), QStringLiteral("Cancelar"), 0,
                              static_cast<int>(codigos.size()), this);
    progresso.setWindowTitle(QStringLiteral("Retirar"));
    progresso.setWindowModality(Qt::WindowModal);
    progresso.setMinimumDuration(0);
    const Resultado<int> r = RetiradaTitulos(dm_).retirar(codigos, [&progresso](int feitos, int) {
        progresso.setValue(feitos);
        return !progresso.wasCanceled();
    });
    progresso.reset();
    executando_ = false;
    atualizaBotoes();
    if (!r) {
        // A cancel is reported as information, and any other failure as an error.
        avisa(r.falha().cancelada ? QMessageBox::Information : QMessageBox::Critical, r.mensagem());
        return;
    }
    avisa(QMessageBox::Information, QStringLiteral("%1 título(s) voltaram para a carteira.").arg(*r));
    // Reloads the list with the same filter. Titles that left the remittance drop out of a
    // Consulta list.
    visualizar();
}

void TfrmConcDuplicatas::abrirParametros() {
    const std::optional<ContaCobranca> conta = contaEscolhida();
    if (!conta) {
        avisa(QMessageBox::Information, kSemConta);
        return;
    }
    // Reads the account again from the database. contaEmEdicao_ is the baseline for
    // confirmaContadores and gravarParametros.
    const Resultado<ContaCobranca> lida = ContasCobranca(dm_).ler(conta->codigo);
    if (!lida) {
        avisa(QMessageBox::Critical, lida.mensagem());
        return;
    }
    contaEmEdicao_ = *lida;
    tbParametros_->mostrarConta(contaEmEdicao_);
    tbParametros_->mostrarConfiguracao(contaEmEdicao_, configuracao_);
    tbParametros_->mostrarInternet(internet_);
    // Only the Parametros tab stays visible while editing. voltarParametros shows the other tabs
    // again.
    paginas_->setTabVisible(paginas_->indexOf(tbRemessa_), false);
    paginas_->setTabVisible(paginas_->indexOf(tbRetorno_), false);
    paginas_->setTabVisible(paginas_->indexOf(tbParametros_), true);
    paginas_->setCurrentWidget(tbParametros_);
    atualizaBotoes();
}

// Asks about each counter that would go down, and stops at the first refusal with the focus on
// that field. Example: a Sequencial Arquivo going from 42 to 40 asks; going from 42 to 42 or 43
// does not.
bool TfrmConcDuplicatas::confirmaContadores(const ContaCobranca& antes, const ContaCobranca& depois) {
    const struct {
        QString rotulo;
        qint64 antes;
        qint64 depois;
        QLineEdit* campo;
        QString risco;
    } contadores[] = {
        {QStringLiteral("Nosso Número (Banco)"), antes.nosso_numero.toLongLong(), depois.nosso_numero.toLongLong(),
         tbParametros_->campoNossoNumero(), QStringLiteral("o banco pode receber nossos números repetidos")},
        {QStringLiteral("Sequencial Arquivo"), antes.sequencial, depois.sequencial, tbParametros_->campoSequencial(),
         QStringLiteral("um arquivo de remessa já gerado pode ser sobrescrito ou repetido")},
    };
    for (const auto& c : contadores) {
        if (c.depois >= c.antes) continue;
        if (!pergunta_(this, QStringLiteral("Confirmação"),
                       QStringLiteral("O %1 vai diminuir de %2 para %3; %4.\nDeseja continuar?")
                           .arg(c.rotulo)
                           .arg(c.antes)
                           .arg(c.depois)
                           .arg(c.risco))) {
            c.campo->setFocus();
            return false;
        }
    }
    return true;
}

void TfrmConcDuplicatas::salvarParametros() {
    // Checks run in this order: account fields, settings, lowered counters. Then the database is
    // written, then the settings file.
    const Resultado<ContaCobranca> editada = tbParametros_->contaEditada(contaEmEdicao_);
    if (!editada) {
        avisa(QMessageBox::Warning, editada.mensagem());
        return;
    }
    const Resultado<ConfiguracaoConta> configuracao = tbParametros_->configuracao();
    if (!configuracao) {
        avisa(QMessageBox::Warning, configuracao.mensagem());
        return;
    }
    if (!confirmaContadores(contaEmEdicao_, *editada)) return;
    const ContasCobranca contas(dm_);
    if (const Resultado<> gravada = contas.gravarParametros(*editada, contaEmEdicao_); !gravada) {
        avisa(QMessageBox::Critical, gravada.mensagem());
        return;
    }
    BoletoIni::Gravacao g;
    g.dataInicial = dataInicial_->nullableDate();
    g.dataFinal = dataFinal_->nullableDate();
    g.internet = tbParametros_->internet();
    g.conta = &*editada;
    g.configuracao = *configuracao;
    // The database is already written at this point, so this message says that only the settings
    // file failed.
    if (const Resultado<> gravado = ini_.gravar(g); !gravado) {
        avisa(QMessageBox::Critical, QStringLiteral("Os dados da conta foram gravados, mas as configurações de %1 "
                                                    "não: %2")
                                         .arg(QDir::toNativeSeparators(ini_.caminho()), gravado.mensagem()));
        return;
    }
    // If the reread fails, contaEmEdicao_ keeps its value from before the save.
    if (const Resultado<ContaCobranca> relida = contas.ler(editada->codigo); relida) contaEmEdicao_ = *relida;
    internet_ = ini_.lerInternet();
    tbParametros_->mostrarInternet(internet_);
    // The description (and the settings' section) follow the agreement.
    carregarContas();
    // Set here because carregarContas refills the box with signals blocked, so contaAlterada does
    // not run.
    configuracao_ = *configuracao;
    cxBancoDados_->setText(contaEmEdicao_.descricao());
    cxMensagem_->setText(QStringLiteral("Mensagem: parâmetros gravados."));
}

void TfrmConcDuplicatas::voltarParametros() {
    paginas_->setTabVisible(paginas_->indexOf(tbRemessa_), true);
    paginas_->setTabVisible(paginas_->indexOf(tbRetorno_), true);
    paginas_->setTabVisible(paginas_->indexOf(tbParametros_), false);
    paginas_->setCurrentWidget(tbRemessa_);
    // Edits not saved are dropped, in the account and in the settings alike:
    // a run uses only what was saved.
    if (const std::optional<ContaCobranca> conta = contaEscolhida()) {
        // Reads the settings file again, which drops any unsaved edits shown on the tab.
        configuracao_ = ini_.lerConta(*conta);
        tbParametros_->mostrarConfiguracao(*conta, configuracao_);
    }
    internet_ = ini_.lerInternet();
    tbParametros_->mostrarInternet(internet_);
    atualizaBotoes();
}

void TfrmConcDuplicatas::reject() {
    // The close is ignored during a run. QDialog also sends Escape here.
    if (executando_) return;
    if (const std::optional<ContaCobranca> conta = contaEscolhida()) {
        // A failure to save the choice is only warned about; the dialog still closes.
        if (const Resultado<> gravada = ini_.gravarContaEscolhida(*conta); !gravada)
            avisa(QMessageBox::Warning, gravada.mensagem());
    }
    QDialog::reject();
}
