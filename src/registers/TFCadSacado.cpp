/*
 * Runs the payer register: an edit form in three groups over a SacadoListModel grid.
 * SacadoRepository does the reads and writes, the duplicate-document test and the title counts
 * that decide deletion. The ListEditRegister base drives browsing and editing through the
 * overrides here. A TCEP object looks up postal codes: buscarCep records the request number and
 * the edit session it was asked in. The arrival and failure slots drop any answer whose number or
 * session no longer matches. editSession_ rises on each insert or loaded edit, so an answer for an
 * abandoned row is not written into the next one.
 */
#include "TFCadSacado.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "RegisterFieldFactory.h"
#include "SacadoListModel.h"
#include "cep/CepSettings.h"
#include "cep/TCEP.h"
#include "data/CodeLists.h"
#include "data/Documentos.h"
#include "data/Schema.h"
#include "data/TDTM.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/DocumentoCheck.h"
#include "widgets/EntryRules.h"
#include "widgets/TDBEstadoCombo.h"

namespace {
const RegisterFieldFactory kFields(QStringLiteral("sacado"));
using Entry = RegisterFieldFactory::Entry;
}  // namespace

// The three texts are the base's messages for nothing to edit, nothing to delete, and a successful
// save. cep_ is created with this screen as its parent.
TFCadSacado::TFCadSacado(TDTM& dm, QWidget* parent)
    : ListEditRegister(
          parent,
          {QStringLiteral("Não existe Sacados  para Editar!"), QStringLiteral("Não existe Sacados para Excluir"),
           QStringLiteral("Sacado Cadastrado com Sucesso!")},
          new SacadoListModel(dm.Conn())),
      dm_(dm),
      repository_(dm),
      cep_(new TCEP(this)) {
    setObjectName(QStringLiteral("TFCadSacado"));
    setWindowTitle(QStringLiteral("Cadastro de Sacados"));
    setEditForm(buildForm());
    resize(900, 560);
    setMode(Mode::Browsing);
    reloadGrid();
    finishFields();
}

TFCadSacado::~TFCadSacado() {
    // stopFieldSignals runs in this class's destructor, while the fields and slots declared here
    // still exist.
    stopFieldSignals();
}

QWidget* TFCadSacado::buildForm() {
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);

    auto* identificacao = new QGroupBox(QStringLiteral("Identificação"), form);
    auto* idForm = new QFormLayout(identificacao);
    codSacado_ = kFields.text(idForm, QStringLiteral("Código"), QStringLiteral("cod_sacado"));
    // The code is shown but never typed. It comes from the stored row, and typedRecord does not
    // read it back; NoFocus also makes Tab pass over it.
    codSacado_->setReadOnly(true);
    codSacado_->setFocusPolicy(Qt::NoFocus);
    nomeSacado_ =
        kFields.text(idForm, QStringLiteral("Nome do Sacado"), QStringLiteral("nome_sacado"), Entry::UpperCase);
    cpfCnpj_ = kFields.text(idForm, QStringLiteral("CPF/CNPJ"), QStringLiteral("cpf_cnpj"), Entry::DigitsOnly);
    cpfCnpj_->setObjectName(QStringLiteral("edtCPFCNPJ"));
    inscest_ = kFields.text(idForm, QStringLiteral("INSC.ESTADUAL"), QStringLiteral("inscest"));
    // Its digits, or "ISENTO" for a payer exempt from it.
    EntryRules::digitsOrWord(inscest_, Schema::width(QStringLiteral("sacado"), QStringLiteral("inscest")),
                             QStringLiteral("ISENTO"));
    layout->addWidget(identificacao);

    auto* localizacao = new QGroupBox(QStringLiteral("Localização"), form);
    auto* locForm = new QFormLayout(localizacao);
    endereco_ = kFields.text(locForm, QStringLiteral("Endereço"), QStringLiteral("endereco"), Entry::UpperCase);
    numero_ = kFields.text(locForm, QStringLiteral("NUMERO"), QStringLiteral("numero"));
    complemento_ =
        kFields.text(locForm, QStringLiteral("Complemento"), QStringLiteral("complemento"), Entry::UpperCase);
    bairro_ = kFields.text(locForm, QStringLiteral("Bairro"), QStringLiteral("bairro"), Entry::UpperCase);
    auto* cepRow = new QHBoxLayout;
    // Eight digits, the way the code is stored and sent to the services.
    cepField_ = kFields.bareText(QStringLiteral("cep"), Entry::DigitsOnly);
    cepButton_ = new QToolButton(form);
    cepButton_->setObjectName(QStringLiteral("btnBuscaCep"));
    cepButton_->setText(QStringLiteral("..."));
    cepButton_->setToolTip(QStringLiteral("Buscar o endereço pelo CEP"));
    // With NoFocus, a click on the button does not take focus from the CEP field. The click
    // therefore does not also end that field's edit and fire edtCEPExit.
    cepButton_->setFocusPolicy(Qt::NoFocus);
    cepRow->addWidget(cepField_);
    cepRow->addWidget(cepButton_);
    cepStatus_ = new QLabel(form);
    cepStatus_->setObjectName(QStringLiteral("cepStatus"));
    cepRow->addWidget(cepStatus_);
    cepRow->addStretch();
    locForm->addRow(QStringLiteral("CEP"), cepRow);
    cidade_ = kFields.text(locForm, QStringLiteral("Cidade"), QStringLiteral("cidade"), Entry::UpperCase);
    estado_ = new TDBEstadoCombo(localizacao);
    estado_->setObjectName(QStringLiteral("estado"));
    locForm->addRow(QStringLiteral("UF"), estado_);
    email_ = kFields.text(locForm, QStringLiteral("Email"), QStringLiteral("email"));
    layout->addWidget(localizacao);

    auto* contato = new QGroupBox(QStringLiteral("Contato"), form);
    auto* contatoForm = new QFormLayout(contato);
    fone_ = kFields.text(contatoForm, QStringLiteral("Fone Principal"), QStringLiteral("fone"), Entry::UpperCase);
    fone2_ = kFields.text(contatoForm, QStringLiteral("Celular"), QStringLiteral("fone2"), Entry::UpperCase);
    status_ = kFields.choices(contatoForm, QStringLiteral("Status"), QStringLiteral("status"), CodeLists::status());
    obs_ = kFields.memo(contatoForm, QStringLiteral("Observações"), QStringLiteral("obs"));
    layout->addWidget(contato);
    layout->addStretch();

    // Both fields run the same full check, so leaving the state registration also tests the
    // CPF/CNPJ again.
    connect(cpfCnpj_, &QLineEdit::editingFinished, this, &TFCadSacado::edtCPFCNPJExit);
    connect(inscest_, &QLineEdit::editingFinished, this, &TFCadSacado::edtCPFCNPJExit);
    connect(cepButton_, &QToolButton::clicked, this, &TFCadSacado::buscarCep);
    connect(cepField_, &QLineEdit::editingFinished, this, &TFCadSacado::edtCEPExit);
    // Both answers carry the request number that buscarCep stored, and isCurrentLookup compares
    // against it.
    connect(cep_, &TCEP::OnBuscaEfetuada, this, &TFCadSacado::enderecosChegaram);
    connect(cep_, &TCEP::OnFalhaBusca, this, &TFCadSacado::buscaFalhou);
    return form;
}

void TFCadSacado::showRecord(const SacadoRecord& r) {
    // An absent code, as on a new row, shows blank.
    codSacado_->setText(r.codSacado ? QString::number(*r.codSacado) : QString());
    nomeSacado_->setText(r.nomeSacado);
    cpfCnpj_->setText(r.cpfCnpj);
    inscest_->setText(r.inscest);
    endereco_->setText(r.endereco);
    numero_->setText(r.numero);
    complemento_->setText(r.complemento);
    bairro_->setText(r.bairro);
    cepField_->setText(r.cep);
    cidade_->setText(r.cidade);
    estado_->setEstado(r.estado);
    email_->setText(r.email);
    fone_->setText(r.fone);
    fone2_->setText(r.fone2);
    ChoiceCombo::select(status_, r.status);
    obs_->setPlainText(r.obs);
}

SacadoRecord TFCadSacado::typedRecord() const {
    // Starts from record_, so codSacado and anything else not on the form passes through
    // unchanged. The document goes through TiraPontuacao, the same form of it that checkDocument
    // tests.
    SacadoRecord r = record_;
    r.nomeSacado = nomeSacado_->text().trimmed();
    r.cpfCnpj = TiraPontuacao(cpfCnpj_->text().trimmed());
    r.inscest = inscest_->text().trimmed();
    r.endereco = endereco_->text().trimmed();
    r.numero = numero_->text().trimmed();
    r.complemento = complemento_->text().trimmed();
    r.bairro = bairro_->text().trimmed();
    r.cep = cepField_->text().trimmed();
    r.cidade = cidade_->text().trimmed();
    r.estado = estado_->estado();
    r.email = email_->text().trimmed();
    r.fone = fone_->text().trimmed();
    r.fone2 = fone2_->text().trimmed();
    r.status = ChoiceCombo::storedOf(status_);
    // The memo is not trimmed, so its leading and trailing blank lines are kept.
    r.obs = obs_->toPlainText();
    return r;
}

void TFCadSacado::beginInsert() {
    // A new session makes any lookup answer still pending for the previous row fail
    // isCurrentLookup.
    ++editSession_;
    record_ = SacadoRecord{};
    // Cleared so that on the new row any non-empty code starts a lookup when the field is left.
    lastLookedUpCep_.clear();
    showRecord(record_);
    nomeSacado_->setFocus();
}

void TFCadSacado::beginEdit() {
    const Resultado<SacadoRecord> loaded = repository_.load(selectedKey());
    if (!readForEdit(loaded)) return;
    // The session advances only after the load succeeds. A failed load leaves the current edit and
    // its lookup as they were.
    ++editSession_;
    record_ = *loaded;
    // The stored code is not asked again just for passing through its field.
    lastLookedUpCep_ = record_.cep;
    showRecord(record_);
    nomeSacado_->setFocus();
}

bool TFCadSacado::checkDocument() {
    // There is nothing to check while browsing, while a check is already running, or while the
    // screen closes. Each of these cases returns true, so none of them blocks.
    if (mode() == Mode::Browsing || checkingDocument_ || isClosing()) return true;
    // A message box takes the focus and would end the edit again; one check
    // at a time.
    checkingDocument_ = true;
    // The guard clears the flag on every return path below.
    const auto done = qScopeGuard([this] { checkingDocument_ = false; });

    const QString documento = TiraPontuacao(cpfCnpj_->text().trimmed());
    // An empty document passes here; checkBeforeSave is what demands one.
    if (documento.isEmpty()) return true;
    const QString invalid = MensagemDocumento(documento);
    // A non-empty text from MensagemDocumento is the warning, and the field is cleared so the
    // clerk types the document again.
    if (!invalid.isEmpty()) {
        prompter().warn(this, invalid);
        cpfCnpj_->clear();
        cpfCnpj_->setFocus();
        return false;
    }
    // Three outcomes follow. A failed query gives an error and the field is kept. A name means
    // another payer holds the document. Nothing means the document is free.
    const Resultado<std::optional<QString>> other = repository_.nameOfOtherWithDocument(documento, record_.codSacado);
    if (!other) {
        prompter().error(this, other.mensagem());
        cpfCnpj_->setFocus();
        return false;
    }
    if (*other) {
        prompter().warn(this, QStringLiteral("Já Existe um Sacado registrado com este Cpf/Cnpj!\nNome: ") + **other);
        cpfCnpj_->setFocus();
        return false;
    }
    return true;
}

void TFCadSacado::edtCPFCNPJExit() {
    checkDocument();
}

bool TFCadSacado::checkBeforeSave() {
    if (nomeSacado_->text().trimmed().isEmpty()) {
        prompter().warn(this, QStringLiteral("Informe o Nome!"));
        nomeSacado_->setFocus();
        return false;
    }
    if (TiraPontuacao(cpfCnpj_->text()).trimmed().isEmpty()) {
        prompter().warn(this, QStringLiteral("Informe um CPF ou CNPJ!"));
        cpfCnpj_->setFocus();
        return false;
    }
    // A function key takes no focus, so the field may never have been left:
    // the document rules and the duplicate test run again here.
    return checkDocument();
}

Resultado<> TFCadSacado::storeRow() {
    SacadoRecord typed = typedRecord();
    // A row with a code is updated; a row without one is inserted.
    Resultado<> stored = typed.codSacado ? repository_.update(typed) : repository_.insert(typed);
    // record_ takes the typed row only after a successful write.
    if (stored) record_ = typed;
    return stored;
}

bool TFCadSacado::confirmDelete() {
    // The delete is decided on title counts. A title still in collection blocks it outright, while
    // closed titles only add a note to the question.
    const Resultado<SacadoRepository::TitleCounts> counted = repository_.countTitles(selectedKey());
    // A failed count refuses the delete rather than asking without it.
    if (!counted) {
        prompter().error(this, counted.mensagem());
        return false;
    }
    const SacadoRepository::TitleCounts& titles = *counted;
    // With 2 titles in collection, the warning names 2 and no question follows. With 0 in
    // collection and 3 closed, the question mentions the 3.
    if (titles.inCollection > 0) {
        prompter().warn(this, QStringLiteral("Este Sacado tem %1 título(s) em carteira ou em remessa e não pode ser "
                                             "excluído.\nPara que não seja mais usado, altere o Status para Inativo.")
                                  .arg(titles.inCollection));
        return false;
    }
    QString question = QStringLiteral("Deseja Excluir");
    if (titles.closed > 0)
        question += QStringLiteral(
                        "\n\nEste Sacado tem %1 título(s) já enviados ou inativos; eles continuarão com o "
                        "código e o CPF/CNPJ dele.")
                        .arg(titles.closed);
    return prompter().confirm(this, QStringLiteral("ATENÇÃO"), question);
}

Resultado<> TFCadSacado::removeSelected() {
    return repository_.remove(selectedKey());
}

void TFCadSacado::reloadAfterStore() {
    // Passes -1 to reloadGrid when the row has no code.
    reloadGrid(record_.codSacado.value_or(-1));
}

void TFCadSacado::modeChanged(Mode mode) {
    // Saved or cancelled: an answer still on its way belongs to no row now.
    if (mode == Mode::Browsing) endLookup();
    // The base's handling still runs for every mode.
    ListEditRegister::modeChanged(mode);
}

void TFCadSacado::buscarCep() {
    const QString typed = cepField_->text().trimmed();
    // No lookup is made while browsing, while closing, or when the field is empty.
    if (mode() == Mode::Browsing || isClosing() || typed.isEmpty()) return;
    // The settings are applied before every lookup.
    CepSettings::applyTo(*cep_);
    // The code is recorded before the answer arrives. Leaving the field again with the same code
    // does not ask a second time, even if this lookup fails.
    lastLookedUpCep_ = typed;
    lookupSession_ = editSession_;
    // The number BuscarPorCEP returns is what the answer slots must match.
    pendingLookup_ = cep_->BuscarPorCEP(typed);
    cepStatus_->setText(QStringLiteral("Consultando o CEP..."));
}

void TFCadSacado::edtCEPExit() {
    // A lookup starts only for a code that differs from the last one asked, or from the stored one
    // after beginEdit.
    if (cepField_->text().trimmed() != lastLookedUpCep_) buscarCep();
}

bool TFCadSacado::isCurrentLookup(quint64 requisicao) const {
    // All four conditions must hold: a nonzero number, the one asked last, asked in this edit
    // session, and the screen still editing. For example, if lookup 7 is asked in session 3 and
    // the clerk then opens another row (session 4), answer 7 is dropped.
    return requisicao != 0 && requisicao == pendingLookup_ && lookupSession_ == editSession_ &&
           mode() != Mode::Browsing;
}

void TFCadSacado::endLookup() {
    // Tells cep_ to cancel, then forgets the request number so that a late answer fails
    // isCurrentLookup.
    cep_->cancelar();
    pendingLookup_ = 0;
    cepStatus_->clear();
}

void TFCadSacado::enderecosChegaram(quint64 requisicao, const EnderecosCep& enderecos) {
    if (!isCurrentLookup(requisicao)) return;
    // The request is settled; its number is dropped so that a repeated signal for it is ignored.
    pendingLookup_ = 0;
    cepStatus_->clear();
    cepStatus_->setToolTip({});
    // With no address, the fields are left untouched and no message is shown.
    if (enderecos.isEmpty()) return;
    // With several addresses the last one stays, as the services list them.
    const EnderecoCep& chegou = enderecos.last();
    struct Campo {
        QString rotulo;
        QString agora;
        QString novo;
        std::function<void(const QString&)> preenche;
    };
    const QList<Campo> campos{
        {QStringLiteral("Endereço"), endereco_->text(), chegou.endereco(),
         [this](const QString& v) { endereco_->setText(v); }},
        {QStringLiteral("Bairro"), bairro_->text(), chegou.Bairro, [this](const QString& v) { bairro_->setText(v); }},
        {QStringLiteral("Cidade"), cidade_->text(), chegou.Municipio,
         [this](const QString& v) { cidade_->setText(v); }},
        {QStringLiteral("UF"), estado_->estado(), chegou.UF, [this](const QString& v) { estado_->setEstado(v); }},
    };
    // Empty fields are filled; what the clerk typed is replaced only when
    // the clerk says so.
    QStringList diferentes;
    // A field counts as different only when it holds text and that text differs from the
    // service's, ignoring case and surrounding spaces. "centro" against "CENTRO" is the same;
    // "Centro" against "Jardim" is listed.
    for (const Campo& c : campos)
        if (!c.agora.trimmed().isEmpty() && c.agora.trimmed().compare(c.novo.trimmed(), Qt::CaseInsensitive) != 0)
            diferentes << QStringLiteral("%1: %2 → %3").arg(c.rotulo, c.agora.trimmed(), c.novo);
    // The question is asked only when something differs. With no differences, substitui is false
    // and only empty fields are filled.
    const bool substitui =
        !diferentes.isEmpty() &&
        prompter().confirm(this, QStringLiteral("Confirmação"),
                           QStringLiteral("O endereço do CEP é outro que o digitado:\n%1\n\nSubstituir pelo do CEP?")
                               .arg(diferentes.join(u'\n')));
    // The question is modal, but a close box may still have ended the edit.
    if (mode() == Mode::Browsing) return;
    // Each field is filled when it was empty, replaced when the clerk agreed, and otherwise kept.
    for (const Campo& c : campos)
        if (c.agora.trimmed().isEmpty() || substitui) c.preenche(c.novo);
}

void TFCadSacado::buscaFalhou(quint64 requisicao, FalhaCep falha, const QString& mensagem) {
    if (!isCurrentLookup(requisicao)) return;
    pendingLookup_ = 0;
    cepStatus_->clear();
    cepStatus_->setToolTip({});
    // The address fields stay as they were. A service that cannot be reached
    // or read says so beside the field, not in a box for every CEP: the
    // clerk goes on typing the address.
    if (falha != FalhaCep::CepInvalido && falha != FalhaCep::CepNaoEncontrado) {
        cepStatus_->setText(QStringLiteral("Consulta de CEP indisponível: preencha o endereço."));
        cepStatus_->setToolTip(mensagem);
        return;
    }
    // An invalid or unknown code is a problem with what was typed, so it gets a message box. Only
    // an invalid one sends the cursor back to the CEP field.
    prompter().warn(this, mensagem);
    if (falha == FalhaCep::CepInvalido) cepField_->setFocus();
}
