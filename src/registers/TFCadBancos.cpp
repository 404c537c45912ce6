/*
 * Builds and runs the bank account register: a two-column edit form over a BancoListModel grid,
 * with BancoRepository doing the loads and writes. The ListEditRegister base drives the flow and
 * calls back into beginInsert or beginEdit, then checkBeforeSave, storeRow and reloadAfterStore.
 * record_ holds the row as loaded, or an empty one for an insert. typedRecord copies record_ and
 * lays the fields over it, so members the form does not show, such as codigo, keep their stored
 * values. checkBeforeSave and storeRow each read the form through typedRecord, and a counter typed
 * lower than the loaded one must be confirmed before the row is written.
 */
#include "TFCadBancos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>

#include "BancoListModel.h"
#include "RegisterFieldFactory.h"
#include "data/CodeLists.h"
#include "data/TDTM.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/EntryRules.h"
#include "widgets/MoneyEdit.h"

namespace {
// One factory serves the whole form and is bound to the bancos table; each field below is made
// from it under its own column name.
const RegisterFieldFactory kFields(QStringLiteral("bancos"));
using Entry = RegisterFieldFactory::Entry;

// An absent count gives empty text, so a blank field stays blank instead of showing 0; a count of
// 15 shows as "15".
QString countText(std::optional<qint64> count) {
    return count ? QString::number(*count) : QString();
}

// A whole number typed into a digits-only field; absent when empty.
std::optional<qint64> countOf(const QLineEdit* field) {
    // The text is trimmed first, so a field holding only spaces counts as absent rather than as 0.
    const QString text = field->text().trimmed();
    if (text.isEmpty()) return std::nullopt;
    // Here toLongLong has no ok flag, and text it cannot read becomes 0. The digits-only rule and
    // the nine-character limit set in buildForm keep the largest value, 999999999, well inside
    // qint64.
    return text.toLongLong();
}

QHBoxLayout* withDigitBox(QLineEdit* main, QLineEdit* digit) {
    auto* row = new QHBoxLayout;
    // The digit box is as wide as two W characters plus 12 pixels. It stays narrow while the main
    // field takes the rest of the row.
    digit->setMaximumWidth(digit->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    row->addWidget(main);
    row->addWidget(digit);
    return row;
}

// A counter as a number for comparison; text that is not a number (older
// data) is never taken for a decrease.
std::optional<qint64> counterValue(const QString& text) {
    bool ok = false;
    // With the ok flag, "12A" or an empty string gives nullopt rather than 0, and " 0042 " gives
    // 42.
    const qint64 value = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}
}  // namespace

// The three texts are the base's messages for nothing to edit, nothing to delete, and a successful
// save.
TFCadBancos::TFCadBancos(TDTM& dm, QWidget* parent)
    : ListEditRegister(
          parent,
          {QStringLiteral("Não existe Bancos para Editar!"), QStringLiteral("Não existe Bancos para Excluir!"),
           QStringLiteral("Banco Cadastrado com Sucesso!")},
          new BancoListModel(dm.Conn())),
      repository_(dm) {
    setObjectName(QStringLiteral("TFCadBancos"));
    setWindowTitle(QStringLiteral("Cadastro de Bancos"));
    // The form is built and handed to the base before the mode is set and the grid is read.
    // finishFields comes last, once every field exists.
    setEditForm(buildForm());
    resize(820, 560);
    setMode(Mode::Browsing);
    reloadGrid();
    finishFields();
}

QWidget* TFCadBancos::buildForm() {
    auto* form = new QWidget;
    auto* columns = new QHBoxLayout(form);
    auto* left = new QFormLayout;
    auto* right = new QFormLayout;
    columns->addLayout(left);
    columns->addLayout(right);

    codBanco_ = kFields.text(left, QStringLiteral("Código"), QStringLiteral("cod_banco"));
    // Digits only, but more than the three a bank number has: a fourth
    // digit typed or pasted is refused on saving, never cut off.
    EntryRules::digitsOnly(codBanco_, 10);
    nomeBanco_ = kFields.text(left, QStringLiteral("Nome do Banco"), QStringLiteral("nome_banco"));
    carteira_ = kFields.text(left, QStringLiteral("Carteira"), QStringLiteral("carteira"));
    varCat_ = kFields.text(left, QStringLiteral("Variação"), QStringLiteral("var_cat"));
    espDoc_ =
        kFields.choices(left, QStringLiteral("Espécie Doc"), QStringLiteral("esp_doc"), CodeLists::especieDoc(), true);
    aceite_ = kFields.choices(left, QStringLiteral("Aceite"), QStringLiteral("aceite"), CodeLists::aceite(), true);
    sacAvalista_ = kFields.choices(left, QStringLiteral("Sacador Avalista?"), QStringLiteral("sac_avalista"),
                                   CodeLists::sacadorAvalista());
    tipoAvalista_ = kFields.choices(left, QStringLiteral("Tipo Avalista"), QStringLiteral("tipo_avalista"),
                                    CodeLists::tipoAvalista());
    codCedente_ = kFields.text(left, QStringLiteral("Código Cedente"), QStringLiteral("cod_cedente"));
    convenio_ = kFields.text(left, QStringLiteral("Convênio"), QStringLiteral("convenio"));
    modalidade_ = kFields.text(left, QStringLiteral("Modalidade"), QStringLiteral("modalidade"));

    prefixo_ = kFields.text(right, QStringLiteral("Prefixo"), QStringLiteral("prefixo"));
    // Bare fields get no label row of their own. Each pair is joined by withDigitBox and added
    // under a single label.
    conta_ = kFields.bareText(QStringLiteral("conta"));
    dc_ = kFields.bareText(QStringLiteral("dc"));
    right->addRow(QStringLiteral("Conta Corrente"), withDigitBox(conta_, dc_));
    agencia_ = kFields.bareText(QStringLiteral("agencia"));
    dg_ = kFields.bareText(QStringLiteral("dg"));
    right->addRow(QStringLiteral("Agência"), withDigitBox(agencia_, dg_));
    respEmissao_ = kFields.choices(right, QStringLiteral("Resp. Emissão"), QStringLiteral("resp_emissao"),
                                   CodeLists::respEmissao());
    // Juros and multa pass no decimal count, while tarifa and desconto pass 2.
    juros_ = kFields.money(right, QStringLiteral("Juros / Mês"), QStringLiteral("juros"));
    diasPro_ = kFields.text(right, QStringLiteral("Dias Protesto"), QStringLiteral("dias_pro"), Entry::DigitsOnly);
    multa_ = kFields.money(right, QStringLiteral("Multa"), QStringLiteral("multa"));
    tarifa_ = kFields.money(right, QStringLiteral("Tarifa Boleto"), QStringLiteral("tarifa"), 2);
    desconto_ = kFields.money(right, QStringLiteral("Desconto R$ "), QStringLiteral("desconto"), 2);
    sequencial_ =
        kFields.text(right, QStringLiteral("Sequencial Arquivo"), QStringLiteral("sequencial"), Entry::DigitsOnly);
    nossoNumero_ =
        kFields.text(right, QStringLiteral("Nosso Número (Banco)"), QStringLiteral("nosso_numero"), Entry::DigitsOnly);
    // Counts held in 64-bit integers.
    for (QLineEdit* count : {diasPro_, sequencial_}) count->setMaxLength(9);

    // The coded lists accept only their entries and show them in bold.
    for (QComboBox* coded : {sacAvalista_, tipoAvalista_, respEmissao_}) {
        // The combo's own font is copied and only its weight is changed, so its size and family
        // stay as they were.
        QFont bold = coded->font();
        bold.setBold(true);
        coded->setFont(bold);
    }
    return form;
}

// Puts every member of r into its field. An empty BancoRecord clears the form, which is how
// beginInsert uses it. Money goes through setMoney and counts go through countText, so absent
// values show blank.
void TFCadBancos::showRecord(const BancoRecord& r) {
    codBanco_->setText(r.codBanco);
    nomeBanco_->setText(r.nomeBanco);
    carteira_->setText(r.carteira);
    varCat_->setText(r.varCat);
    ChoiceCombo::select(espDoc_, r.espDoc);
    ChoiceCombo::select(aceite_, r.aceite);
    ChoiceCombo::select(sacAvalista_, r.sacAvalista);
    ChoiceCombo::select(tipoAvalista_, r.tipoAvalista);
    codCedente_->setText(r.codCedente);
    convenio_->setText(r.convenio);
    modalidade_->setText(r.modalidade);
    prefixo_->setText(r.prefixo);
    conta_->setText(r.conta);
    dc_->setText(r.dc);
    agencia_->setText(r.agencia);
    dg_->setText(r.dg);
    ChoiceCombo::select(respEmissao_, r.respEmissao);
    juros_->setMoney(r.juros);
    diasPro_->setText(countText(r.diasPro));
    multa_->setMoney(r.multa);
    tarifa_->setMoney(r.tarifa);
    desconto_->setMoney(r.desconto);
    sequencial_->setText(countText(r.sequencial));
    nossoNumero_->setText(r.nossoNumero);
}

// Warns, puts the cursor on the field at fault and returns false, so a check can simply end with
// return refuse(...).
bool TFCadBancos::refuse(QWidget* field, const QString& message) {
    prompter().warn(this, message);
    field->setFocus();
    return false;
}

std::optional<BancoRecord> TFCadBancos::typedRecord() {
    // Starts from the loaded row, so codigo and any other member with no field reach storeRow
    // unchanged.
    BancoRecord r = record_;
    const std::pair<MoneyEdit*, std::optional<boleto::Money>*> amounts[] = {
        {juros_, &r.juros}, {multa_, &r.multa}, {tarifa_, &r.tarifa}, {desconto_, &r.desconto}};
    // Money fields are read first. A blank one is stored as absent. Text that does not parse gets
    // checkInput on that field, and the whole read fails before any text field is copied.
    for (const auto& [field, value] : amounts) {
        if (field->isBlank()) {
            value->reset();
            continue;
        }
        *value = field->money();
        if (!*value) {
            field->checkInput();
            return std::nullopt;
        }
    }
    r.codBanco = codBanco_->text().trimmed();
    r.nomeBanco = nomeBanco_->text().trimmed();
    r.carteira = carteira_->text().trimmed();
    r.varCat = varCat_->text().trimmed();
    r.espDoc = ChoiceCombo::storedOf(espDoc_);
    r.aceite = ChoiceCombo::storedOf(aceite_);
    r.sacAvalista = ChoiceCombo::storedOf(sacAvalista_);
    r.tipoAvalista = ChoiceCombo::storedOf(tipoAvalista_);
    r.codCedente = codCedente_->text().trimmed();
    r.convenio = convenio_->text().trimmed();
    r.modalidade = modalidade_->text().trimmed();
    r.prefixo = prefixo_->text().trimmed();
    r.conta = conta_->text().trimmed();
    r.dc = dc_->text().trimmed();
    r.agencia = agencia_->text().trimmed();
    r.dg = dg_->text().trimmed();
    r.respEmissao = ChoiceCombo::storedOf(respEmissao_);
    // Blank counts become absent, not 0.
    r.diasPro = countOf(diasPro_);
    r.sequencial = countOf(sequencial_);
    r.nossoNumero = nossoNumero_->text().trimmed();
    return r;
}

void TFCadBancos::beginInsert() {
    // A fresh empty record has no codigo. That is what later makes storeRow insert, and what makes
    // confirmCounterDecreases skip its check.
    record_ = BancoRecord{};
    showRecord(record_);
    codBanco_->setFocus();
}

void TFCadBancos::beginEdit() {
    // If readForEdit refuses the result, record_ and the form keep what they held before.
    const Resultado<BancoRecord> loaded = repository_.load(selectedKey());
    if (!readForEdit(loaded)) return;
    record_ = *loaded;
    showRecord(record_);
    codBanco_->setFocus();
}

bool TFCadBancos::confirmCounterDecreases(const BancoRecord& typed) {
    // A bank not yet stored has no earlier counter that could be lowered.
    if (!record_.codigo) return true;
    struct Counter {
        QString label;
        std::optional<qint64> before;
        std::optional<qint64> after;
        QLineEdit* field;
        QString risk;
    };
    const Counter counters[] = {
        {QStringLiteral("Nosso Número (Banco)"), counterValue(record_.nossoNumero), counterValue(typed.nossoNumero),
         nossoNumero_, QStringLiteral("o banco pode receber nossos números repetidos")},
        {QStringLiteral("Sequencial Arquivo"), record_.sequencial, typed.sequencial, sequencial_,
         QStringLiteral("um arquivo de remessa já gerado pode ser sobrescrito ou repetido")}};
    for (const Counter& c : counters) {
        // Absent or non-numeric counters count as 0. Going from 120 to blank asks (120 → 0), while
        // going from "A1" to 5 does not (0 → 5).
        const qint64 before = c.before.value_or(0);
        const qint64 after = c.after.value_or(0);
        if (after >= before) continue;
        const QString question = QStringLiteral("O %1 vai diminuir de %2 para %3; %4.\nDeseja continuar?")
                                     .arg(c.label)
                                     .arg(before)
                                     .arg(after)
                                     .arg(c.risk);
        // The first counter the clerk declines stops the save and focuses its field; any later
        // counter is not asked about.
        if (!prompter().confirm(this, QStringLiteral("Confirmação"), question)) {
            c.field->setFocus();
            return false;
        }
    }
    return true;
}

bool TFCadBancos::checkBeforeSave() {
    // The checks run in screen order and stop at the first failure, each one focusing its own
    // field.
    const QString codigo = codBanco_->text().trimmed();
    if (codigo.isEmpty()) return refuse(codBanco_, QStringLiteral("Informe o Código do Banco!"));
    // The collection screen picks the bank layout by this number.
    static const QRegularExpression oneToThreeDigits(QStringLiteral("^[0-9]{1,3}$"));
    // "1", "237" and "001" pass, and "1234" is refused with this message.
    if (!oneToThreeDigits.match(codigo).hasMatch())
        return refuse(codBanco_, QStringLiteral("O Código do Banco deve ter de 1 a 3 dígitos!"));
    if (nomeBanco_->text().trimmed().isEmpty()) return refuse(nomeBanco_, QStringLiteral("Informe o Nome!"));
    // When typedRecord fails it has already called checkInput on the bad money field, so nothing
    // more is said here.
    const auto typed = typedRecord();
    if (!typed) return false;
    return confirmCounterDecreases(*typed);
}

Resultado<> TFCadBancos::storeRow() {
    // The form is read again rather than reusing the checked copy. A money field that no longer
    // parses gives a failure message instead of a write.
    auto typed = typedRecord();
    if (!typed) return Falha{QStringLiteral("Há um valor inválido no cadastro.")};
    // A row with codigo is updated, with record_ passed alongside as the row it was; a row without
    // codigo is inserted.
    Resultado<> stored = typed->codigo ? repository_.update(*typed, record_) : repository_.insert(*typed);
    // record_ takes the typed row only after a successful write. A failure leaves the loaded row
    // in place, so the next try still compares against it.
    if (stored) record_ = *typed;
    return stored;
}

Resultado<> TFCadBancos::removeSelected() {
    return repository_.remove(selectedKey());
}

void TFCadBancos::reloadAfterStore() {
    // Passes -1 to reloadGrid when the row has no codigo.
    reloadGrid(record_.codigo.value_or(-1));
}
