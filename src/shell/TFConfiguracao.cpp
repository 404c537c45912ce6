/*
 * Dialog that edits the parametros row (company and factoring identity) together with the logo
 * path and postal-code service kept under one ini section. The constructor builds the widgets,
 * reads both ini values and fills the fields from the database row. Only then does it take a
 * FormSnapshot, so hasChanges compares against what was loaded. btnSalvarClick validates, copies
 * the fields into row_ through collectRow, stores the row and writes the ini values before
 * accepting; reject asks before discarding. The logo is tracked as a path in logo_, apart from the
 * snapshot, against storedLogo_.
 */
#include "shell/TFConfiguracao.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "cep/CepSettings.h"
#include "data/CobrantexIni.h"
#include "data/Schema.h"
#include "data/TDTM.h"
#include "widgets/DocumentoCheck.h"
#include "widgets/EnterMovesFocus.h"
#include "widgets/EntryRules.h"
#include "widgets/ErrorBox.h"
#include "widgets/ImagemIni.h"
#include "widgets/TDBEstadoCombo.h"

namespace {

const QString kSection = QStringLiteral("Hambiente");
const QString kLogoKey = QStringLiteral("LOGO");
const QString kCepKey = QStringLiteral("cbWebServicesCep");
// CNPJ fields accept at most 14 digits; the same width is used for the company's and the factoring
// firm's.
constexpr int kDocumentoWidth = 14;

void warn(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Cobrantex"), message);
}

}  // namespace

// Example: if the reader lists png and jpg, the result starts with Todas as imagens (*.png *.jpg),
// followed by the three fixed filters, all separated by ;;.
QString TFConfiguracao::pictureFilter() {
    // Only the formats this installation can read: a Windows metafile would
    // be accepted and then never shown.
    QStringList all;
    for (const QByteArray& f : QImageReader::supportedImageFormats())
        all << QStringLiteral("*.") + QString::fromLatin1(f);
    // The first filter is the one the dialog opens with: every picture.
    return QStringLiteral("Todas as imagens (%1);;Jpg (*.jpg);;Jpeg (*.jpeg);;Bitmaps (*.bmp)")
        .arg(all.join(QLatin1Char(' ')));
}

// Stored as the combo index, so an entry's position is its stored value: reordering or inserting
// entries changes what saved settings mean, and the list must follow the order ServicoCEP() is
// cast from.
QStringList TFConfiguracao::serviceNames() {
    return {QStringLiteral("Correios"), QStringLiteral("República Virtual"), QStringLiteral("CEP Livre (encerrado)"),
            QStringLiteral("ViaCEP")};
}

QLineEdit* TFConfiguracao::addEdit(const QString& name, const char* column) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    // Max length comes from the parametros column width, so typing cannot exceed what the column
    // holds; collectRow checks widths again before saving.
    edit->setMaxLength(Schema::width(QStringLiteral("parametros"), QLatin1String(column)));
    return edit;
}

TFConfiguracao::TFConfiguracao(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FConfiguracao"));
    setWindowTitle(QStringLiteral("Configuração"));
    // Default picker; setFilePicker replaces it so no dialog is shown.
    pickFile_ = [](QWidget* p, const QString& filter) {
        return QFileDialog::getOpenFileName(p, QStringLiteral("LogoMarca"), QString(), filter);
    };

    edtNome_ = addEdit(QStringLiteral("edtNome"), "nome_empresa");
    edtCNPJ_ = addEdit(QStringLiteral("edtCNPJ"), "cnpj_empresa");
    edtCEP_ = addEdit(QStringLiteral("edtCEP"), "cep");
    edtEndereco_ = addEdit(QStringLiteral("edtEndereco"), "endereco");
    edtNumero_ = addEdit(QStringLiteral("edtNumero"), "numero");
    edtCidade_ = addEdit(QStringLiteral("edtCidade"), "cidade");
    cbUF_ = new TDBEstadoCombo(this);
    cbUF_->setObjectName(QStringLiteral("cbUF"));
    edtBairro_ = addEdit(QStringLiteral("edtBairro"), "bairro");
    edtNomeFactoring_ = addEdit(QStringLiteral("edtNomeFactoring"), "nome_factoring");
    edtCNPJFactoring_ = addEdit(QStringLiteral("edtCNPJFactoring"), "cnpj_factoring");
    for (QLineEdit* e : {edtEndereco_, edtCidade_, edtBairro_}) EntryRules::upperCase(e);
    // "01001-000" typed or pasted keeps its eight digits.
    EntryRules::digitsOnly(edtCEP_, Schema::width(QStringLiteral("parametros"), QStringLiteral("cep")));
    // Each CNPJ is checked when its field loses focus or Enter is pressed; checkDocumento keeps a
    // second check from starting while one is running.
    for (QLineEdit* e : {edtCNPJ_, edtCNPJFactoring_}) {
        EntryRules::digitsOnly(e, kDocumentoWidth);
        connect(e, &QLineEdit::editingFinished, this, [this, e] { checkDocumento(e); });
    }

    imgLogo_ = new QLabel(this);
    imgLogo_->setObjectName(QStringLiteral("imgLogo"));
    imgLogo_->setFixedSize(180, 90);
    imgLogo_->setFrameShape(QFrame::StyledPanel);
    imgLogo_->setScaledContents(true);
    auto* incluir = new QPushButton(QStringLiteral("Incluir"), this);
    incluir->setObjectName(QStringLiteral("btnIncluir"));
    auto* limpar = new QPushButton(QStringLiteral("Limpar"), this);
    limpar->setObjectName(QStringLiteral("btnLimpar"));
    connect(incluir, &QPushButton::clicked, this, &TFConfiguracao::btnIncluirClick);
    connect(limpar, &QPushButton::clicked, this, &TFConfiguracao::btnLimparClick);

    cbWebServicesCep_ = new QComboBox(this);
    cbWebServicesCep_->setObjectName(QStringLiteral("cbWebServicesCep"));
    cbWebServicesCep_->addItems(serviceNames());

    auto* salvar = new QPushButton(QStringLiteral("Salvar"), this);
    salvar->setObjectName(QStringLiteral("btnSalvar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // No button takes Enter as a default press, so Enter in a field moves focus (EnterMovesFocus)
    // instead of saving or opening the file dialog.
    for (QPushButton* b : {incluir, limpar, salvar, cancelar}) b->setAutoDefault(false);
    connect(salvar, &QPushButton::clicked, this, &TFConfiguracao::btnSalvarClick);
    connect(cancelar, &QPushButton::clicked, this, &TFConfiguracao::btnCancelarClick);

    auto* empresa = new QGroupBox(QStringLiteral("Dados da Empresa"), this);
    empresa->setObjectName(QStringLiteral("gbEmpresa"));
    auto* grid = new QGridLayout(empresa);
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    grid->addWidget(label(QStringLiteral("Nome")), 0, 0);
    grid->addWidget(edtNome_, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("CNPJ")), 1, 0);
    grid->addWidget(edtCNPJ_, 1, 1);
    grid->addWidget(label(QStringLiteral("CEP")), 1, 2);
    grid->addWidget(edtCEP_, 1, 3);
    grid->addWidget(label(QStringLiteral("Endereço")), 2, 0);
    grid->addWidget(edtEndereco_, 2, 1);
    grid->addWidget(label(QStringLiteral("Número")), 2, 2);
    grid->addWidget(edtNumero_, 2, 3);
    grid->addWidget(label(QStringLiteral("Cidade")), 3, 0);
    grid->addWidget(edtCidade_, 3, 1);
    grid->addWidget(label(QStringLiteral("UF")), 3, 2);
    grid->addWidget(cbUF_, 3, 3);
    grid->addWidget(label(QStringLiteral("Bairro")), 4, 0);
    grid->addWidget(edtBairro_, 4, 1, 1, 3);
    auto* logoButtons = new QVBoxLayout;
    logoButtons->addWidget(incluir);
    logoButtons->addWidget(limpar);
    logoButtons->addStretch();
    auto* logo = new QHBoxLayout;
    logo->addWidget(imgLogo_);
    logo->addLayout(logoButtons);
    logo->addStretch();
    grid->addWidget(label(QStringLiteral("LogoMarca")), 5, 0);
    grid->addLayout(logo, 5, 1, 1, 3);

    auto* factoring = new QGroupBox(QStringLiteral("Dados da Factoring"), this);
    factoring->setObjectName(QStringLiteral("gbFactoring"));
    auto* form = new QFormLayout(factoring);
    form->addRow(QStringLiteral("Nome"), edtNomeFactoring_);
    form->addRow(QStringLiteral("CNPJ"), edtCNPJFactoring_);

    auto* cep = new QFormLayout;
    cep->addRow(QStringLiteral("WebServices CEP"), cbWebServicesCep_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(salvar);
    buttons->addWidget(cancelar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(empresa);
    layout->addWidget(factoring);
    layout->addLayout(cep);
    layout->addLayout(buttons);

    // Showing the screen: logo, postal-code service, then the row.
    storedLogo_ = LerIni(kSection, kLogoKey);
    logo_ = storedLogo_;
    CarregaImagem(imgLogo_, kLogoKey);
    cbWebServicesCep_->setCurrentIndex(static_cast<int>(ServicoCEP()));
    loadRow();
    EnterMovesFocus::install(this);
    // Taken after every field is filled, so loaded values are the baseline and only later edits
    // count as changes.
    unchanged_ = FormSnapshot::of(this);
}

bool TFConfiguracao::hasChanges() const {
    // The logo is compared by path, the fields by the snapshot; either difference counts as a
    // change.
    return logo_ != storedLogo_ || !(FormSnapshot::of(this) == unchanged_);
}

void TFConfiguracao::reject() {
    // No is the default button, so Enter at the question keeps the dialog open.
    if (hasChanges() &&
        QMessageBox::question(this, QStringLiteral("Confirmação"), QStringLiteral("Descartar as alterações?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void TFConfiguracao::loadRow() {
    // Without an open database row_ keeps its default values; on a failed reload the error is
    // shown and qyParametros is still copied.
    if (TDTM::hasInstance() && TDTM::instance().isOpen()) {
        if (const Resultado<> read = TDTM::instance().reloadParametros(); !read) ErrorBox::show(this, read.falha());
        row_ = TDTM::instance().qyParametros();
    }
    edtNome_->setText(row_.nome_empresa);
    edtCNPJ_->setText(row_.cnpj_empresa);
    edtCEP_->setText(row_.cep);
    edtEndereco_->setText(row_.endereco);
    edtNumero_->setText(row_.numero);
    edtCidade_->setText(row_.cidade);
    cbUF_->setEstado(row_.estado);
    edtBairro_->setText(row_.bairro);
    edtNomeFactoring_->setText(row_.nome_factoring);
    edtCNPJFactoring_->setText(row_.cnpj_factoring);
}

void TFConfiguracao::checkDocumento(QLineEdit* field) {
    // editingFinished can fire again while the check runs; the flag turns that nested call into a
    // no-op, and btnSalvarClick sets it around its own checks for the same reason.
    if (checking_) return;
    checking_ = true;
    DocumentoCheck::aoSair(field, this);
    checking_ = false;
}

bool TFConfiguracao::collectRow() {
    // Each entry ties an edit to its Parametros member through a member pointer, its column for
    // the width check and the label used in the message.
    const struct {
        QLineEdit* edit;
        QString Parametros::*member;
        const char* column;
        const char* label;
    } fields[] = {
        {edtNome_, &Parametros::nome_empresa, "nome_empresa", "Nome"},
        {edtCNPJ_, &Parametros::cnpj_empresa, "cnpj_empresa", "CNPJ"},
        {edtCEP_, &Parametros::cep, "cep", "CEP"},
        {edtEndereco_, &Parametros::endereco, "endereco", "Endereço"},
        {edtNumero_, &Parametros::numero, "numero", "Número"},
        {edtCidade_, &Parametros::cidade, "cidade", "Cidade"},
        {edtBairro_, &Parametros::bairro, "bairro", "Bairro"},
        {edtNomeFactoring_, &Parametros::nome_factoring, "nome_factoring", "Nome da Factoring"},
        {edtCNPJFactoring_, &Parametros::cnpj_factoring, "cnpj_factoring", "CNPJ da Factoring"},
    };
    for (const auto& f : fields) {
        const QString message = TDTM::widthError(QStringLiteral("parametros"), QLatin1String(f.column), f.edit->text(),
                                                 QString::fromUtf8(f.label));
        // Stops at the first too-wide field, focuses it and returns false; earlier fields have
        // already been copied into row_, but nothing is saved on that path.
        if (!message.isEmpty()) {
            warn(this, message);
            f.edit->setFocus();
            return false;
        }
        row_.*f.member = f.edit->text();
    }
    // The state is taken from the combo only after every text field passed.
    row_.estado = cbUF_->estado();
    return true;
}

void TFConfiguracao::btnSalvarClick() {
    if (edtCNPJ_->text().isEmpty()) {
        warn(this, QStringLiteral("Informe o CNPJ da Empresa!"));
        edtCNPJ_->setFocus();
        return;
    }
    // An empty CEP is allowed; otherwise exactly eight digits: 01001000 passes, 0100100 is
    // rejected.
    if (const qsizetype cep = edtCEP_->text().size(); cep != 0 && cep != 8) {
        warn(this, QStringLiteral("O CEP deve ter 8 dígitos."));
        edtCEP_->setFocus();
        return;
    }
    // Salvar can be reached without leaving a field (a shortcut), so the
    // document check runs again here.
    for (QLineEdit* e : {edtCNPJ_, edtCNPJFactoring_}) {
        checking_ = true;
        const bool ok = DocumentoCheck::aoSair(e, this);
        checking_ = false;
        if (!ok) return;
    }
    // Order: document checks, widths, database row, then the ini values; a failure at any step
    // leaves the dialog open, and a failed ini write comes after the row was already stored.
    if (!collectRow()) return;
    if (TDTM::hasInstance() && TDTM::instance().isOpen()) {
        if (const Resultado<> saved = TDTM::instance().saveParametros(row_); !saved) {
            ErrorBox::show(this, saved.falha());
            return;
        }
    }
    for (const auto& [key, value] :
         {std::pair{kCepKey, QString::number(cbWebServicesCep_->currentIndex())}, std::pair{kLogoKey, logo_}}) {
        if (const Resultado<> written = GravaIni(kSection, key, value); !written) {
            ErrorBox::show(this, written.falha());
            return;
        }
    }
    // Updated before accept so hasChanges reports the saved logo as unchanged.
    storedLogo_ = logo_;
    accept();
}

void TFConfiguracao::btnCancelarClick() {
    reject();
}

void TFConfiguracao::btnIncluirClick() {
    const QString path = pickFile_(this, pictureFilter());
    // An empty path means the picker was cancelled; the logo stays as it was.
    if (path.isEmpty()) return;
    // An unreadable file is rejected here, before logo_ changes, so Salvar can never store it.
    if (QImage(path).isNull()) {
        warn(this, QStringLiteral("Não foi possível ler a imagem %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    showLogo(path);
}

void TFConfiguracao::btnLimparClick() {
    showLogo(QString());
}

void TFConfiguracao::showLogo(const QString& path) {
    logo_ = path;
    // Cleared first so an empty path leaves a blank label instead of the previous picture.
    imgLogo_->clear();
    if (!path.isEmpty()) imgLogo_->setPixmap(QPixmap(path));
}
