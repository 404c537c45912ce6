/*
 * Runs the titles screen: an entry area of four field groups and three buttons above a
 * RegisterGrid over TituloListModel, built on the RegisterScreen base. TituloRepository loads and
 * writes titles. SacadoRepository resolves the payer from the typed CPF/CNPJ, and that payer's
 * code is stored on the title. The Título and Sacado groups are enabled only while a title is in
 * edit, and the Duplicata and Cheque groups show and enable according to the chosen type. While
 * browsing, moving in the grid loads the current title into the fields. Only titles with status A
 * can be edited, and a save first resolves the payer, checks the required fields and asks about
 * unusual values.
 */
#include "TFCadTitulo.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "RegisterFieldFactory.h"
#include "RegisterGrid.h"
#include "TituloListModel.h"
#include "data/CodeLists.h"
#include "data/DateBridge.h"
#include "data/Documentos.h"
#include "data/TDTM.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/DocumentoCheck.h"
#include "widgets/MoneyEdit.h"
#include "widgets/NullableDateEdit.h"

namespace {
const RegisterFieldFactory kFields(QStringLiteral("titulo"));
using Entry = RegisterFieldFactory::Entry;

// These stored type codes are compared with tipoTyped and with the model's tipoAt. The Duplicata
// group belongs to one and the Cheque group to the other.
const QString kDuplicata = QStringLiteral("DP");

// A title's status as the clerk says it.
QString situacao(const QString& status) {
    if (status == QLatin1String("A")) return QStringLiteral("em carteira");
    if (status == QLatin1String("R")) return QStringLiteral("em remessa ao banco");
    if (status == QLatin1String("E")) return QStringLiteral("enviado à factoring");
    if (status == QLatin1String("I")) return QStringLiteral("inativo");
    // Any other code is shown as itself, so X becomes "situação X".
    return QStringLiteral("situação %1").arg(status);
}
const QString kCheque = QStringLiteral("CH");
}  // namespace

// Only two of the base's three messages are given; the third is empty. The clock supplies the
// entry date for a new title.
TFCadTitulo::TFCadTitulo(TDTM& dm, QWidget* parent, const boleto::Clock& clock)
    : RegisterScreen(parent, RegisterActions::Order::SairOnF7,
                     {QStringLiteral("Não Existe Títulos  para Editar!"),
                      QStringLiteral("Não Existe Títulos  para Excluir!"), QString()}),
      dm_(dm),
      clock_(clock),
      titulos_(dm),
      sacados_(dm),
      model_(new TituloListModel(dm.Conn(), dm.dialect(), this)) {
    setObjectName(QStringLiteral("TFCadTitulo"));
    setWindowTitle(QStringLiteral("Títulos"));
    buildLayout();
    resize(1000, 640);
    setMode(Mode::Browsing);
    // The groups start hidden and disabled before the payer list and the first grid read.
    resetGroups();
    loadPayers();
    reloadAndSelectLast();
    finishFields();
}

TFCadTitulo::~TFCadTitulo() {
    // stopFieldSignals runs in this class's destructor, while the fields and slots declared here
    // still exist.
    stopFieldSignals();
}

void TFCadTitulo::buildLayout() {
    auto* layout = new QVBoxLayout(this);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The actions are added in the order inKeyOrder gives.
    for (QAction* action : actions()->inKeyOrder()) toolbar->addAction(action);
    layout->addWidget(toolbar);
    entryArea_ = buildEntryArea();
    layout->addWidget(entryArea_);

    grid_ = new RegisterGrid(model_, this);
    // makeSearchBox may return null, and in that case no search box is shown.
    if (QLineEdit* search = grid_->makeSearchBox(this)) layout->addWidget(search);
    layout->addWidget(grid_, 1);
    // Opening a row calls the base's editar directly.
    connect(grid_, &RegisterGrid::rowOpened, this, &RegisterScreen::editar);
    connect(grid_, &RegisterGrid::reloadFailed, this, [this](const QString& message) {
        prompter().error(this, QStringLiteral("Não foi possível ler os títulos.\n%1").arg(message));
    });
    // Moving between rows reloads the fields through currentTitleChanged, which does nothing while
    // a title is in edit.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TFCadTitulo::currentTitleChanged);
}

QWidget* TFCadTitulo::buildEntryArea() {
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    auto* groups = new QVBoxLayout;
    row->addLayout(groups, 1);

    grpTitulo_ = new QGroupBox(QStringLiteral("Título"), area);
    grpTitulo_->setObjectName(QStringLiteral("Titulo"));
    auto* tituloForm = new QFormLayout(grpTitulo_);
    tipo_ = kFields.choices(tituloForm, QStringLiteral("Tipo Documento"), QStringLiteral("tipo_titulo"),
                            CodeLists::tipoTitulo());
    // A bare field, so that its label can be lblNumero_, which showGroupsFor renames for cheques.
    numTitulo_ = kFields.bareText(QStringLiteral("num_titulo"));
    lblNumero_ = new QLabel(QStringLiteral("Nº. do Documento"), grpTitulo_);
    lblNumero_->setObjectName(QStringLiteral("lblNumero"));
    tituloForm->addRow(lblNumero_, numTitulo_);
    dataEntrada_ = kFields.date(tituloForm, QStringLiteral("Data Entrada"), QStringLiteral("data_entrada"));
    vencimento_ = kFields.date(tituloForm, QStringLiteral("Data Vencimento"), QStringLiteral("vencimento"));
    valor_ = kFields.money(tituloForm, QStringLiteral("Valor do Documento"), QStringLiteral("valor_titulo"), 2);
    groups->addWidget(grpTitulo_);

    grpSacado_ = new QGroupBox(QStringLiteral("Informe o Sacado"), area);
    grpSacado_->setObjectName(QStringLiteral("Sacado"));
    auto* sacadoForm = new QFormLayout(grpSacado_);
    cpfCnpj_ = kFields.text(sacadoForm, QStringLiteral("CPF ou CNPJ"), QStringLiteral("cpf_cnpj"), Entry::DigitsOnly);
    nomeSacado_ = new QComboBox(grpSacado_);
    nomeSacado_->setObjectName(QStringLiteral("nome_sacado"));
    sacadoForm->addRow(QStringLiteral("Nome do Sacado"), nomeSacado_);
    groups->addWidget(grpSacado_);

    grpDuplicata_ = new QGroupBox(QStringLiteral("Duplicata"), area);
    grpDuplicata_->setObjectName(QStringLiteral("Duplicata"));
    auto* duplicataForm = new QFormLayout(grpDuplicata_);
    notaFiscal_ = kFields.text(duplicataForm, QStringLiteral("Nota Fiscal"), QStringLiteral("nota_fiscal"));
    groups->addWidget(grpDuplicata_);

    grpCheque_ = new QGroupBox(QStringLiteral("Cheque"), area);
    grpCheque_->setObjectName(QStringLiteral("Cheque"));
    auto* chequeForm = new QFormLayout(grpCheque_);
    banco_ = kFields.text(chequeForm, QStringLiteral("Banco"), QStringLiteral("banco"));
    agencia_ = kFields.text(chequeForm, QStringLiteral("Agência"), QStringLiteral("agencia"));
    conta_ = kFields.text(chequeForm, QStringLiteral("Conta"), QStringLiteral("conta"));
    compensacao_ = kFields.text(chequeForm, QStringLiteral("COMP"), QStringLiteral("compensacao"));
    c3_ = kFields.text(chequeForm, QStringLiteral("C3"), QStringLiteral("c3"));
    c3_->setMaxLength(1);
    groups->addWidget(grpCheque_);
    groups->addStretch();

    auto* buttons = new QVBoxLayout;
    btnSalvarLista_ = new QPushButton(QStringLiteral("Salvar na Lista"), area);
    btnSalvarLista_->setObjectName(QStringLiteral("btnSalvarLista"));
    btnSalvarLista_->setToolTip(QStringLiteral("Salvar Dados"));
    btnExcluirLista_ = new QPushButton(QStringLiteral("Excluir da Lista"), area);
    btnExcluirLista_->setObjectName(QStringLiteral("btnExcluirLista"));
    btnExcluirLista_->setToolTip(QStringLiteral("Excluir Registro"));
    btnDuplicatas_ = new QPushButton(QStringLiteral("Duplicatas"), area);
    btnDuplicatas_->setObjectName(QStringLiteral("btnDuplicatas"));
    btnDuplicatas_->setToolTip(QStringLiteral("Imprimir duplicatas"));
    for (QPushButton* button : {btnSalvarLista_, btnExcluirLista_, btnDuplicatas_}) {
        // With autoDefault off, none of these buttons becomes a default button that Enter in a
        // field would press.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    row->addLayout(buttons);

    // showRecord blocks this signal while filling, and tipoChanged ignores it while browsing.
    connect(tipo_, &QComboBox::currentIndexChanged, this, &TFCadTitulo::tipoChanged);
    connect(cpfCnpj_, &QLineEdit::editingFinished, this, &TFCadTitulo::edtCPFCNPJExit);
    // textChanged keeps the name list in step on every keystroke. editingFinished runs the full
    // payer check once the field is left.
    connect(cpfCnpj_, &QLineEdit::textChanged, this, &TFCadTitulo::documentoTyped);
    // activated fires only for a choice the clerk makes, not for the setCurrentIndex calls in
    // documentoTyped, so the two handlers do not feed each other.
    connect(nomeSacado_, &QComboBox::activated, this, &TFCadTitulo::sacadoChosen);
    connect(btnSalvarLista_, &QPushButton::clicked, this, &TFCadTitulo::salvarNaLista);
    connect(btnExcluirLista_, &QPushButton::clicked, this, &TFCadTitulo::excluirDaLista);
    connect(btnDuplicatas_, &QPushButton::clicked, this, &TFCadTitulo::imprimirDuplicatas);
    return area;
}

void TFCadTitulo::loadPayers() {
    const Resultado<QList<SacadoRepository::Match>> payers = sacados_.activeByName();
    // On a failed read the list keeps whatever it held before.
    if (!payers) {
        prompter().error(this, payers.mensagem());
        return;
    }
    nomeSacado_->clear();
    payerIndexByDocument_.clear();
    for (const auto& payer : *payers) {
        nomeSacado_->addItem(payer.nomeSacado, payer.cpfCnpj);
        // Each item keeps its document as item data. When two payers share a document, the first
        // one listed keeps the index, so typing that document selects it.
        if (!payerIndexByDocument_.contains(payer.cpfCnpj))
            payerIndexByDocument_.insert(payer.cpfCnpj, nomeSacado_->count() - 1);
    }
    // Nothing is selected until a document is typed or a name is picked.
    nomeSacado_->setCurrentIndex(-1);
}

void TFCadTitulo::reloadAndSelectLast() {
    // A failed read only reports; the grid and fields stay as they were.
    if (const Resultado<> read = model_->reload(); !read) {
        prompter().error(this, QStringLiteral("Não foi possível ler os títulos.\n%1").arg(read.mensagem()));
        return;
    }
    // With three rows, row 2 is shown. With none, the fields are cleared with an empty record.
    if (model_->rowCount() > 0)
        grid_->showRow(model_->rowCount() - 1);
    else
        showRecord(TituloRecord{});
}

// The grid's current key; currentTitleChanged treats a negative key as no title.
qint64 TFCadTitulo::selectedKey() const {
    return grid_->currentKey();
}

int TFCadTitulo::listedCount() const {
    return model_->rowCount();
}

void TFCadTitulo::currentTitleChanged() {
    // While a title is in edit, the fields belong to it and are not replaced by grid moves.
    if (mode() != Mode::Browsing) return;
    const qint64 key = selectedKey();
    TituloRecord shown;
    if (key >= 0) {
        // A row deleted meanwhile shows empty until the grid is read again.
        if (Resultado<TituloRecord> loaded = titulos_.load(key)) shown = *std::move(loaded);
    }
    record_ = shown;
    showRecord(record_);
    // With no row the type is empty, so neither group shows. Groups are shown but not enabled
    // while browsing.
    showGroupsFor(key >= 0 ? record_.tipoTitulo : QString(), false);
}

void TFCadTitulo::showRecord(const TituloRecord& r) {
    // Blocked so that filling the type does not run tipoChanged.
    const QSignalBlocker blockTipo(tipo_);
    ChoiceCombo::select(tipo_, r.tipoTitulo);
    numTitulo_->setText(r.numTitulo);
    dataEntrada_->setNullableDate(r.dataEntrada);
    vencimento_->setNullableDate(r.vencimento);
    valor_->setMoney(r.valorTitulo);
    // Setting the document raises textChanged when the text changes, and documentoTyped then
    // selects the payer's name.
    cpfCnpj_->setText(r.cpfCnpj);
    notaFiscal_->setText(r.notaFiscal);
    banco_->setText(r.banco);
    agencia_->setText(r.agencia);
    conta_->setText(r.conta);
    compensacao_->setText(r.compensacao);
    c3_->setText(r.c3);
}

QString TFCadTitulo::tipoTyped() const {
    return ChoiceCombo::storedOf(tipo_);
}

TituloRecord TFCadTitulo::typedRecord() const {
    // Starts from record_, which keeps codTitulo, status and the codSacado that resolvePayer set.
    TituloRecord r = record_;
    r.tipoTitulo = tipoTyped();
    r.numTitulo = numTitulo_->text().trimmed();
    r.dataEntrada = dataEntrada_->nullableDate();
    r.vencimento = vencimento_->nullableDate();
    // money may be absent for unreadable text; checkBeforeSave refuses that case.
    r.valorTitulo = valor_->money();
    r.cpfCnpj = TiraPontuacao(cpfCnpj_->text().trimmed());
    r.notaFiscal = notaFiscal_->text().trimmed();
    r.banco = banco_->text().trimmed();
    r.agencia = agencia_->text().trimmed();
    r.conta = conta_->text().trimmed();
    r.compensacao = compensacao_->text().trimmed();
    r.c3 = c3_->text().trimmed();
    return r;
}

void TFCadTitulo::showGroupsFor(const QString& tipo, bool editable) {
    // With type CH, the label reads Nº. do Cheque, the Cheque group shows and the Duplicata group
    // hides. Any type other than DP or CH hides both groups.
    lblNumero_->setText(tipo == kCheque ? QStringLiteral("Nº. do Cheque") : QStringLiteral("Nº. do Documento"));
    grpDuplicata_->setVisible(tipo == kDuplicata);
    // When editable is false, a matching group is shown but stays read-only.
    grpDuplicata_->setEnabled(editable && tipo == kDuplicata);
    grpCheque_->setVisible(tipo == kCheque);
    grpCheque_->setEnabled(editable && tipo == kCheque);
}

void TFCadTitulo::resetGroups() {
    grpDuplicata_->hide();
    grpDuplicata_->setEnabled(false);
    grpCheque_->hide();
    grpCheque_->setEnabled(false);
    grpTitulo_->setEnabled(false);
    grpSacado_->setEnabled(false);
    // The type combo is disabled too, so nothing can be typed until beginInsert or beginEdit
    // enables these again.
    tipo_->setEnabled(false);
}

void TFCadTitulo::tipoChanged() {
    if (mode() == Mode::Browsing) return;
    showGroupsFor(tipoTyped(), true);
}

void TFCadTitulo::modeChanged(Mode mode) {
    const bool browsing = mode == Mode::Browsing;
    // While a title is in edit the clerk cannot move to another one.
    grid_->setEnabled(browsing);
    btnSalvarLista_->setEnabled(!browsing);
    // Deleting from the list is offered only while browsing, and saving only while editing.
    btnExcluirLista_->setEnabled(browsing);
    if (!browsing) return;
    resetGroups();
    // Back to browsing: the fields show the selected title again.
    currentTitleChanged();
}

void TFCadTitulo::beginInsert() {
    record_ = TituloRecord{};
    // The entry date comes from the clock given to the constructor.
    record_.dataEntrada = DateBridge::toQDate(clock_.today());
    showRecord(record_);
    // The name list is cleared here because the document text may not have changed, in which case
    // it raised no signal.
    nomeSacado_->setCurrentIndex(-1);
    tipo_->setEnabled(true);
    grpSacado_->setEnabled(true);
    grpTitulo_->setEnabled(true);
    // The Duplicata group shows for a new title even before any type is chosen.
    showGroupsFor(kDuplicata, true);
    cpfCnpj_->setFocus();
}

void TFCadTitulo::beginEdit() {
    const Resultado<TituloRecord> loaded = titulos_.load(selectedKey());
    if (!readForEdit(loaded)) return;
    // Listed as open, but sent to a bank or to the factoring firm since.
    if (loaded->status != QLatin1String("A")) {
        prompter().warn(this, TituloRepository::statusMessage(*loaded, QStringLiteral("alterado")));
        // The edit is abandoned and the grid is read again.
        setMode(Mode::Browsing);
        reloadAndSelectLast();
        return;
    }
    record_ = *loaded;
    showRecord(record_);
    tipo_->setEnabled(true);
    grpSacado_->setEnabled(true);
    grpTitulo_->setEnabled(true);
    showGroupsFor(record_.tipoTitulo, true);
    cpfCnpj_->setFocus();
}

void TFCadTitulo::documentoTyped(const QString& text) {
    // The name list follows the document: the payer's name, or none.
    nomeSacado_->setCurrentIndex(payerIndexByDocument_.value(TiraPontuacao(text.trimmed()), -1));
}

void TFCadTitulo::sacadoChosen(int index) {
    // -1 comes with no choice made, so there is nothing to copy.
    if (index < 0) return;
    // The resulting textChanged runs documentoTyped, which selects the first payer listed with
    // that document.
    cpfCnpj_->setText(nomeSacado_->itemData(index).toString());
}

bool TFCadTitulo::refuse(QWidget* field, const QString& message) {
    prompter().warn(this, message);
    field->setFocus();
    return false;
}

bool TFCadTitulo::resolvePayer(bool emptyOnFailure) {
    // emptyOnFailure decides whether the field is cleared on refusal: it is when leaving the
    // field, but not when saving.
    const QString documento = TiraPontuacao(cpfCnpj_->text().trimmed());
    const auto fail = [&](const QString& message) {
        prompter().warn(this, message);
        if (emptyOnFailure) cpfCnpj_->clear();
        cpfCnpj_->setFocus();
        return false;
    };
    const Resultado<QList<SacadoRepository::Match>> matches = sacados_.findByDocument(documento);
    if (!matches) {
        // A failed query is not "not found": the document stays as typed.
        prompter().error(this, matches.mensagem());
        cpfCnpj_->setFocus();
        return false;
    }
    const QList<SacadoRepository::Match>& found = *matches;
    // The tests run in this order: not found, invalid document, more than one payer, inactive
    // payer. The first to fail gives the message.
    if (found.isEmpty()) return fail(QStringLiteral("Sacado não Localizado"));
    const QString invalid = MensagemDocumento(documento);
    if (!invalid.isEmpty()) return fail(invalid);
    // If payers 12 and 40 share the document, each is listed on its own line as "12 - …" or "40 -
    // …", and the title is refused.
    if (found.size() > 1) {
        QStringList names;
        for (const auto& payer : found) names << QStringLiteral("%1 - %2").arg(payer.codSacado).arg(payer.nomeSacado);
        return fail(QStringLiteral("Há mais de um Sacado com este CPF/CNPJ:\n%1\nCorrija o cadastro de Sacados antes "
                                   "de lançar o título.")
                        .arg(names.join(QLatin1Char('\n'))));
    }
    // Only a payer with status A can receive titles.
    if (found.first().status != QStringLiteral("A"))
        return fail(
            QStringLiteral("O Sacado %1 está Inativo e não pode receber títulos.").arg(found.first().nomeSacado));
    // The title carries the code of the payer that holds its document, the
    // link the collection screen follows.
    record_.codSacado = found.first().codSacado;
    return true;
}

void TFCadTitulo::edtCPFCNPJExit() {
    // The check is skipped while browsing, while a check is already running, while closing, or
    // when the field is empty.
    if (mode() == Mode::Browsing || checkingDocument_ || isClosing() || cpfCnpj_->text().trimmed().isEmpty()) return;
    // The message box takes the focus and would end the edit once more.
    checkingDocument_ = true;
    const auto done = qScopeGuard([this] { checkingDocument_ = false; });
    // The result is not used here. On failure the field is cleared and focused, and the save
    // repeats the lookup.
    resolvePayer(true);
}

bool TFCadTitulo::checkBeforeSave() {
    if (TiraPontuacao(cpfCnpj_->text()).trimmed().isEmpty())
        return refuse(nomeSacado_, QStringLiteral("Informe o Sacado!"));
    {
        // A function key takes no focus: the payer is looked up again here.
        checkingDocument_ = true;
        const auto done = qScopeGuard([this] { checkingDocument_ = false; });
        // Here the field is kept on failure, unlike when the field is left.
        if (!resolvePayer(false)) return false;
    }
    const QString tipo = tipoTyped();
    if (tipo.isEmpty()) return refuse(tipo_, QStringLiteral("Informe o Tipo do Título!"));
    if (numTitulo_->text().trimmed().isEmpty())
        return refuse(numTitulo_, tipo == kCheque ? QStringLiteral("Informe o Número do Cheque!")
                                                  : QStringLiteral("Informe o nùmero do Título!"));
    if (dataEntrada_->isEmpty()) return refuse(dataEntrada_, QStringLiteral("Informe a Data de Entrada do Título!"));
    if (vencimento_->isEmpty()) return refuse(vencimento_, QStringLiteral("Informe o Vencimento do Título!"));
    const auto valor = valor_->money();
    // An unreadable amount and a zero amount get the same request; a negative amount gets its own
    // message.
    if (!valor || valor->isZero()) return refuse(valor_, QStringLiteral("Informe o Valor do Título!"));
    // A negative amount would go to the bank and the factoring firm with a sign.
    if (valor->isNegative()) return refuse(valor_, QStringLiteral("O Valor do Título deve ser maior que zero!"));
    // Only a duplicata needs a nota fiscal.
    if (tipo == kDuplicata && notaFiscal_->text().trimmed().isEmpty())
        return refuse(notaFiscal_, QStringLiteral("Informe a Nota Fiscal!"));
    // The hard rules have all passed; confirmUnusual only asks.
    return confirmUnusual();
}

bool TFCadTitulo::confirmUnusual() {
    // Allowed, but more often a slip of the hand than the clerk's intent.
    const QString numero = numTitulo_->text().trimmed();
    const QString tipo = tipoTyped();
    // Passes the resolved payer's code (-1 if none) and this title's own codTitulo along with the
    // number and type.
    const Resultado<std::optional<TituloRepository::SameNumber>> same =
        titulos_.sameNumber(numero, tipo, record_.codSacado.value_or(-1), record_.codTitulo);
    // A failed query blocks the save.
    if (!same) {
        prompter().error(this, same.mensagem());
        return false;
    }
    if (*same) {
        const QString question = QStringLiteral(
                                     "Já existe um título deste Sacado com o número %1 (%2, Seu Número %3, %4).\n"
                                     "Deseja salvar mesmo assim?")
                                     .arg(numero, CodeLists::tipoTitulo().shownFor(tipo))
                                     .arg((*same)->codTitulo)
                                     .arg(situacao((*same)->status));
        if (!prompter().confirm(this, QStringLiteral("Confirmação"), question)) {
            numTitulo_->setFocus();
            return false;
        }
    }
    const QDate entrada = dataEntrada_->nullableDate();
    const QDate vencimento = vencimento_->nullableDate();
    // Both dates are non-empty here, because checkBeforeSave refused empty ones first. A due date
    // of 10/03 with an entry date of 15/03 asks; the same day does not.
    if (vencimento < entrada) {
        const QString question =
            QStringLiteral("A Data Vencimento (%1) é anterior à Data Entrada (%2).\nDeseja salvar mesmo assim?")
                .arg(vencimento.toString(QStringLiteral("dd/MM/yyyy")), entrada.toString(QStringLiteral("dd/MM/yyyy")));
        if (!prompter().confirm(this, QStringLiteral("Confirmação"), question)) {
            vencimento_->setFocus();
            return false;
        }
    }
    return true;
}

Resultado<> TFCadTitulo::storeRow() {
    TituloRecord typed = typedRecord();
    // The title is updated when codTitulo is set, and inserted otherwise.
    Resultado<> stored = typed.codTitulo ? titulos_.update(typed) : titulos_.insert(typed);
    if (stored) record_ = typed;
    return stored;
}

Resultado<> TFCadTitulo::removeSelected() {
    return titulos_.remove(selectedKey());
}

void TFCadTitulo::reloadAfterStore() {
    // After a save, the last row is selected, not necessarily the saved title.
    reloadAndSelectLast();
}

void TFCadTitulo::reloadAfterConflict() {
    const Resultado<TituloRecord> now = titulos_.load(selectedKey());
    // A title that failed to load or is no longer status A cannot be retried, so the edit ends and
    // the list is read again. Otherwise the base's conflict handling runs.
    if (!now || now->status != QLatin1String("A")) {
        // Gone from the portfolio: back to the list as it is now.
        setMode(Mode::Browsing);
        reloadAndSelectLast();
        return;
    }
    RegisterScreen::reloadAfterConflict();
}

void TFCadTitulo::reloadAfterDelete() {
    reloadAndSelectLast();
    // Runs after the reload, so it also hides and disables any group shown by then.
    resetGroups();
}

void TFCadTitulo::salvarNaLista() {
    if (mode() == Mode::Browsing) return;
    // Saving from this button needs a yes first; salvar is the base's save.
    if (prompter().confirm(this, QStringLiteral("ATENÇÃO"), QStringLiteral("Deseja Salvar"))) salvar();
    // Focus then moves to the toolbar, whether or not the clerk saved.
    findChild<QToolBar*>(QStringLiteral("toolbar"))->setFocus();
}

void TFCadTitulo::excluirDaLista() {
    // The same guards as F4: only while browsing, never on an empty list.
    excluir();
}

void TFCadTitulo::imprimirDuplicatas() {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    // The current grid row must exist and have type DP.
    if (!current.isValid() || model_->tipoAt(current.row()) != kDuplicata) {
        prompter().inform(this, QStringLiteral("Selecione uma Duplicata para gerar a impressão"));
        return;
    }
    // printDuplicata_ may be empty, and printing is then reported as not available.
    if (!printDuplicata_) {
        prompter().inform(this, QStringLiteral("A impressão de duplicatas não está disponível nesta instalação."));
        return;
    }
    printDuplicata_(this, selectedKey());
}
