/*
 * Builds the three-page parameters tab and converts between its widgets and the account row, the
 * per-account layout configuration and the mail account. The constructor creates every widget
 * through the monta* builders, so every member pointer is set before any mostrar* or read-back
 * call. The mostrar* methods fill the widgets. contaEditada and configuracao read them back and
 * stop at the first value that cannot be stored, moving the focus to that field, while internet()
 * cannot fail.
 */
#include "collection/ParametrosCobranca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "collection/BancosCobranca.h"
#include "data/CodeLists.h"
#include "data/Schema.h"
#include "widgets/ChoiceCombo.h"
#include "widgets/EntryRules.h"
#include "widgets/MoneyEdit.h"

namespace {

QLineEdit* texto(const char* nome, const char* coluna = nullptr) {
    auto* campo = new QLineEdit;
    campo->setObjectName(QLatin1String(nome));
    // With a column name, the length is capped at that column's width in the bancos table, so
    // typed text fits the row it is stored in; without one, no cap is set here.
    if (coluna) campo->setMaxLength(Schema::width(QStringLiteral("bancos"), QLatin1String(coluna)));
    return campo;
}

QLineEdit* digitos(const char* nome, int tamanho) {
    QLineEdit* campo = texto(nome);
    EntryRules::digitsOnly(campo, tamanho);
    return campo;
}

QComboBox* lista(const char* nome, const CodeChoices& codigos, bool aceitaTexto = false) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(nome));
    // Editable lists let a value outside the code list be typed, as Espécie Doc and Aceite allow.
    combo->setEditable(aceitaTexto);
    ChoiceCombo::fill(combo, codigos);
    return combo;
}

QComboBox* itens(const char* nome, const QStringList& textos) {
    auto* combo = new QComboBox;
    combo->setObjectName(QLatin1String(nome));
    combo->addItems(textos);
    return combo;
}

MoneyEdit* valor(const char* nome) {
    auto* campo = new MoneyEdit;
    campo->setObjectName(QLatin1String(nome));
    return campo;
}

// Puts a short companion field after a main one: the main field takes the spare width and the
// second is capped at larguraB pixels, as with an account's or agency's check digit.
QWidget* lado(QWidget* a, QWidget* b, int larguraB = 40) {
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(a, 1);
    b->setMaximumWidth(larguraB);
    l->addWidget(b);
    return w;
}

// A money field read back: empty is zero; text that is not an amount, or a
// negative amount, is refused.
Resultado<boleto::Money> dinheiro(MoneyEdit* campo, const QString& rotulo) {
    if (campo->isBlank()) return boleto::Money();
    const auto v = campo->money();
    if (!v || v->isNegative()) {
        // Focus moves to the refused field so the user sees which one the message names.
        campo->setFocus();
        return Falha{QStringLiteral("Informe um valor válido em \"%1\".").arg(rotulo)};
    }
    return *v;
}

}  // namespace

// The stored LayOut value is a position in this list, so new names belong at the end; inserting or
// reordering would change what stored positions mean. The list is built once, on the first call.
const QStringList& ParametrosCobranca::layoutsImpressao() {
    static const QStringList nomes{
        QStringLiteral("lPadrao"),        QStringLiteral("lCarne"),       QStringLiteral("lFatura"),
        QStringLiteral("lPadraoEntrega"), QStringLiteral("lReciboTopo"),  QStringLiteral("lPadraoEntrega2"),
        QStringLiteral("lFaturaDetal"),   QStringLiteral("lTermica80mm"),
    };
    return nomes;
}

ParametrosCobranca::ParametrosCobranca(QWidget* parent) : QWidget(parent) {
    auto* paginas = new QTabWidget;
    paginas->setObjectName(QStringLiteral("PageControlParametros"));
    paginas->addTab(montaDadosRemessa(), QStringLiteral("Dados Remessa"));
    paginas->addTab(montaLayout(), QStringLiteral("Lay-Out"));
    paginas->addTab(montaInternet(), QStringLiteral("Internet"));

    auto* salvar = new QPushButton(QStringLiteral("Salvar"));
    salvar->setObjectName(QStringLiteral("Salva"));
    salvar->setToolTip(QStringLiteral("Salvar Configurações"));
    auto* voltar = new QPushButton(QStringLiteral("Voltar"));
    voltar->setObjectName(QStringLiteral("BitBtn1"));
    voltar->setToolTip(QStringLiteral("Voltar à tela Principal"));
    // Each button's click is connected straight to the signal of the same name; this widget does
    // nothing else on Salvar or Voltar.
    connect(salvar, &QPushButton::clicked, this, &ParametrosCobranca::salvar);
    connect(voltar, &QPushButton::clicked, this, &ParametrosCobranca::voltar);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(salvar);
    botoes->addWidget(voltar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(paginas, 1);
    layout->addLayout(botoes);
}

QWidget* ParametrosCobranca::montaDadosRemessa() {
    // Text widths come from the bancos columns, so what is typed fits the column it is stored in;
    // the digit-only fields take fixed lengths instead.
    carteira_ = texto("edtCarteira", "carteira");
    varCat_ = texto("edtVarCat", "var_cat");
    espDoc_ = lista("cbEspDoc", CodeLists::especieDoc(), true);
    aceite_ = lista("cbAceite", CodeLists::aceite(), true);
    sacAvalista_ = lista("cbSacAvalista", CodeLists::sacadorAvalista());
    tipoAvalista_ = lista("cbTipoAvalista", CodeLists::tipoAvalista());
    codCedente_ = texto("edtCodCedente", "cod_cedente");
    convenio_ = texto("edtConvenio", "convenio");
    modalidade_ = texto("edtModalidade", "modalidade");
    prefixo_ = texto("edtPrefixo", "prefixo");
    conta_ = texto("edtConta", "conta");
    dc_ = texto("edtDc", "dc");
    agencia_ = texto("edtAgencia", "agencia");
    dg_ = texto("edtDg", "dg");
    respEmissao_ = lista("cbRespEmissao", CodeLists::respEmissao());
    juros_ = valor("edtJuros");
    diasPro_ = digitos("edtDiasPro", 4);
    multa_ = valor("edtMulta");
    tarifa_ = valor("edtTarifa");
    desconto_ = valor("edtDesconto");
    // Nine digits keep the sequence within int: the largest, 999999999, is below 2147483647, so
    // toInt in contaEditada cannot overflow.
    sequencial_ = digitos("edtSequencial", 9);
    // Nosso Número is entered as digits up to the column width but kept as text, so leading zeros
    // survive.
    nossoNumero_ = digitos("edtNossoNumero", Schema::width(QStringLiteral("bancos"), QStringLiteral("nosso_numero")));

    auto* esquerda = new QFormLayout;
    esquerda->addRow(QStringLiteral("Carteira"), carteira_);
    esquerda->addRow(QStringLiteral("Variação"), varCat_);
    esquerda->addRow(QStringLiteral("Espécie Doc"), espDoc_);
    esquerda->addRow(QStringLiteral("Aceite"), aceite_);
    esquerda->addRow(QStringLiteral("Sacador Avalista?"), sacAvalista_);
    esquerda->addRow(QStringLiteral("Tipo Avalista"), tipoAvalista_);
    esquerda->addRow(QStringLiteral("Código Cedente"), codCedente_);
    esquerda->addRow(QStringLiteral("Convênio"), convenio_);
    esquerda->addRow(QStringLiteral("Modalidade"), modalidade_);
    esquerda->addRow(QStringLiteral("Prefixo"), prefixo_);
    auto* direita = new QFormLayout;
    direita->addRow(QStringLiteral("Conta Corrente"), lado(conta_, dc_));
    direita->addRow(QStringLiteral("Agência"), lado(agencia_, dg_));
    direita->addRow(QStringLiteral("Resp. Emissão"), respEmissao_);
    direita->addRow(QStringLiteral("Juros / Mês"), juros_);
    direita->addRow(QStringLiteral("Dias Protesto"), diasPro_);
    direita->addRow(QStringLiteral("Multa"), multa_);
    direita->addRow(QStringLiteral("Tarifa Boleto"), tarifa_);
    direita->addRow(QStringLiteral("Desconto R$ "), desconto_);
    direita->addRow(QStringLiteral("Sequencial Arquivo"), sequencial_);
    direita->addRow(QStringLiteral("Nosso Número (Banco)"), nossoNumero_);

    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TbDadosRemessa"));
    auto* colunas = new QHBoxLayout(pagina);
    colunas->addLayout(esquerda, 1);
    colunas->addSpacing(24);
    colunas->addLayout(direita, 1);
    return pagina;
}

QWidget* ParametrosCobranca::montaLayout() {
    layout_ = itens("cbLayout", {QStringLiteral("Cnab-240"), QStringLiteral("Cnab-400")});
    layRel_ = itens("cbLayRel",
                    {QStringLiteral("Carnê"), QStringLiteral("Padrão Entrega 1"), QStringLiteral("Padrão Entrega 2")});
    for (int i = 0; i < 3; ++i)
        demonstrativo_[i] = texto(QStringLiteral("edtDem0%1").arg(i + 1).toLatin1().constData());
    buscaBaixa_ = itens("cbBuscaBaixa", {QStringLiteral("Seu Número (Lançamento)"), QStringLiteral("Nosso Número")});
    pathRemessa_ = texto("edtPathRemessa");
    pathRetorno_ = texto("edtPathRetorno");
    dirLogo_ = texto("edtDirLogo");
    instrucao1_ = itens("edtInstrucao", BancosCobranca::instrucoesIniciais());
    instrucao2_ = itens("edtInstrucao2", BancosCobranca::instrucoesIniciais());
    // Editable so an instruction can be typed, but NoInsert keeps typed text out of the list.
    // Since configuracao stores a position, text that is not an item is saved as -1.
    for (QComboBox* c : {instrucao1_, instrucao2_}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setMinimumContentsLength(40);
    }
    layoutBoleto_ = itens("cbxLayOut", layoutsImpressao());
    localPagamento_ = texto("edtlocalPagamento");
    gerarPdf_ = new QCheckBox(QStringLiteral("Gerar PDF"));
    gerarPdf_->setObjectName(QStringLiteral("cbGerarPDF"));

    // Wraps a path field with a "..." button that opens a folder chooser at the field's text. A
    // chosen folder is written absolute, in native separators and with a trailing separator, so
    // /home/user/Remessa becomes /home/user/Remessa/. Cancelling leaves the field unchanged.
    const auto comEscolha = [this](QLineEdit* campo, const QString& titulo) {
        auto* escolhe = new QToolButton;
        escolhe->setText(QStringLiteral("..."));
        // The button's name is the field's name plus "Escolher", for example
        // edtPathRemessaEscolher.
        escolhe->setObjectName(campo->objectName() + QStringLiteral("Escolher"));
        connect(escolhe, &QToolButton::clicked, this, [this, campo, titulo] {
            const QString escolhida = QFileDialog::getExistingDirectory(this, titulo, campo->text());
            if (!escolhida.isEmpty())
                campo->setText(QDir::toNativeSeparators(QDir(escolhida).absolutePath() + QLatin1Char('/')));
        });
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(campo, 1);
        l->addWidget(escolhe);
        return w;
    };

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Layout do Arquivo"), layout_);
    form->addRow(QStringLiteral("Busca na Baixa"), buscaBaixa_);
    form->addRow(QStringLiteral("Instruções 01"), instrucao1_);
    form->addRow(QStringLiteral("Instruções 02"), instrucao2_);
    auto* demonstrativo = new QGroupBox(QStringLiteral("Instruções no Demonstrativo"));
    auto* linhas = new QVBoxLayout(demonstrativo);
    for (QLineEdit* l : demonstrativo_) linhas->addWidget(l);
    form->addRow(demonstrativo);
    form->addRow(QStringLiteral("Local de Pagamento"), localPagamento_);
    form->addRow(QStringLiteral("Caminho Arquivo Remessa"),
                 comEscolha(pathRemessa_, QStringLiteral("Pasta dos arquivos de remessa")));
    form->addRow(QStringLiteral("Caminho Arquivo Retorno"),
                 comEscolha(pathRetorno_, QStringLiteral("Pasta dos arquivos de retorno")));
    form->addRow(QStringLiteral("Diretório da Logo do Banco"),
                 comEscolha(dirLogo_, QStringLiteral("Pasta das logos dos bancos")));
    auto* impressao = new QHBoxLayout;
    impressao->addWidget(layoutBoleto_);
    impressao->addWidget(gerarPdf_);
    impressao->addStretch(1);
    form->addRow(QStringLiteral("LayOut"), impressao);
    // Kept in "Boleto.Ini" but consulted by no command.
    layRel_->hide();

    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("TbLayOut"));
    auto* l = new QVBoxLayout(pagina);
    l->addLayout(form);
    // Added though hidden, so the page owns it and configuracao can still read its index.
    l->addWidget(layRel_);
    l->addStretch(1);
    return pagina;
}

QWidget* ParametrosCobranca::montaInternet() {
    host_ = texto("edtHost");
    user_ = texto("edtUser");
    senha_ = texto("edtPassword");
    // Only the display is masked; the text itself is what internet() reads.
    senha_->setEchoMode(QLineEdit::Password);
    email_ = texto("edtEmail");
    porta_ = texto("edtPorta");
    autenticacao_ = new QCheckBox(QStringLiteral("Requer Autenticação"));
    autenticacao_->setObjectName(QStringLiteral("cbAutenticacao"));
    ssl_ = new QCheckBox(QStringLiteral("Autenticação SSL"));
    ssl_->setObjectName(QStringLiteral("cbSSL"));
    enviaEmail_ = new QCheckBox(QStringLiteral("Envia Emails"));
    enviaEmail_->setObjectName(QStringLiteral("cbEnviaEmail"));
    // textEdited fires only when the user types, not on setText, so filling the form in
    // mostrarInternet does not count as a password change.
    connect(senha_, &QLineEdit::textEdited, this, [this] { senhaEditada_ = true; });

    internetPagina_ = new QWidget;
    internetPagina_->setObjectName(QStringLiteral("TbInternet"));
    auto* form = new QFormLayout(internetPagina_);
    form->addRow(QStringLiteral("Smtp"), host_);
    form->addRow(QStringLiteral("Porta"), porta_);
    form->addRow(QStringLiteral("Usuário - Emails"), user_);
    form->addRow(QStringLiteral("Senha do Email"), senha_);
    form->addRow(QStringLiteral("Email Contato"), email_);
    form->addRow(autenticacao_);
    form->addRow(ssl_);
    form->addRow(enviaEmail_);
    // Editable when boletos are sent by e-mail from this screen.
    internetPagina_->setEnabled(false);
    internetPagina_->setToolTip(QStringLiteral("O envio de boletos por e-mail chega numa próxima versão."));
    return internetPagina_;
}

void ParametrosCobranca::carregarInstrucoes(const QString& codBanco) {
    // Both lists are cleared and refilled with the bank's instructions, which drops their current
    // choice. mostrarConfiguracao therefore calls this first and then sets the stored positions.
    const QStringList& lista = BancosCobranca::doBanco(codBanco).instrucoes;
    for (QComboBox* c : {instrucao1_, instrucao2_}) {
        c->clear();
        c->addItems(lista);
    }
}

void ParametrosCobranca::mostrarConta(const ContaCobranca& c) {
    carteira_->setText(c.carteira);
    varCat_->setText(c.var_cat);
    ChoiceCombo::select(espDoc_, c.esp_doc);
    ChoiceCombo::select(aceite_, c.aceite);
    ChoiceCombo::select(sacAvalista_, c.sac_avalista);
    ChoiceCombo::select(tipoAvalista_, c.tipo_avalista);
    codCedente_->setText(c.cod_cedente);
    convenio_->setText(c.convenio);
    modalidade_->setText(c.modalidade);
    prefixo_->setText(c.prefixo);
    conta_->setText(c.conta);
    dc_->setText(c.dc);
    agencia_->setText(c.agencia);
    dg_->setText(c.dg);
    ChoiceCombo::select(respEmissao_, c.resp_emissao);
    juros_->setMoney(c.juros);
    // Whole-number fields are shown in decimal, so 0 appears as "0" rather than empty.
    diasPro_->setText(QString::number(c.dias_pro));
    multa_->setMoney(c.multa);
    tarifa_->setMoney(c.tarifa);
    desconto_->setMoney(c.desconto);
    sequencial_->setText(QString::number(c.sequencial));
    nossoNumero_->setText(c.nosso_numero);
}

void ParametrosCobranca::mostrarConfiguracao(const ContaCobranca& conta, const ConfiguracaoConta& c) {
    carregarInstrucoes(conta.cod_banco);
    // Positions follow the lists built in montaLayout: for layout_, 0 is Cnab-240 and 1 is
    // Cnab-400; for buscaBaixa_, 0 is Seu Número and 1 is Nosso Número.
    layout_->setCurrentIndex(c.layout);
    layRel_->setCurrentIndex(c.layRel);
    for (int i = 0; i < 3; ++i) demonstrativo_[i]->setText(c.demonstrativo.value(i));
    buscaBaixa_->setCurrentIndex(c.buscaBaixa);
    pathRemessa_->setText(c.pathRemessa);
    pathRetorno_->setText(c.pathRetorno);
    localPagamento_->setText(c.localPagamento);
    // A stored position beyond the list leaves it with no item chosen.
    instrucao1_->setCurrentIndex(c.instrucao1 < instrucao1_->count() ? c.instrucao1 : -1);
    instrucao2_->setCurrentIndex(c.instrucao2 < instrucao2_->count() ? c.instrucao2 : -1);
    dirLogo_->setText(c.dirLogo);
    layoutBoleto_->setCurrentIndex(c.layoutBoleto < layoutBoleto_->count() ? c.layoutBoleto : -1);
}

void ParametrosCobranca::mostrarInternet(const ConfiguracaoInternet& i) {
    internetMostrada_ = i;
    // Reset on each show, so the password just loaded is kept unless the user types a new one.
    senhaEditada_ = false;
    host_->setText(i.host);
    user_->setText(i.user);
    senha_->setText(i.senha);
    // When the stored password could not be read on this machine, the placeholder tells the user
    // it was saved on another one; otherwise the placeholder is cleared.
    senha_->setPlaceholderText(i.senhaIlegivel ? QStringLiteral("(senha gravada em outra máquina)") : QString());
    email_->setText(i.email);
    porta_->setText(i.porta);
    autenticacao_->setChecked(i.autenticacao);
    ssl_->setChecked(i.ssl);
    enviaEmail_->setChecked(i.enviaEmail);
}

Resultado<ContaCobranca> ParametrosCobranca::contaEditada(const ContaCobranca& base) {
    // Starting from base keeps every account field this tab does not edit, such as the bank code,
    // as it was.
    ContaCobranca c = base;
    c.carteira = carteira_->text().trimmed();
    c.var_cat = varCat_->text().trimmed();
    c.esp_doc = ChoiceCombo::storedOf(espDoc_);
    c.aceite = ChoiceCombo::storedOf(aceite_);
    c.sac_avalista = ChoiceCombo::storedOf(sacAvalista_);
    c.tipo_avalista = ChoiceCombo::storedOf(tipoAvalista_);
    c.cod_cedente = codCedente_->text().trimmed();
    c.convenio = convenio_->text().trimmed();
    c.modalidade = modalidade_->text().trimmed();
    c.prefixo = prefixo_->text().trimmed();
    c.conta = conta_->text().trimmed();
    c.dc = dc_->text().trimmed();
    c.agencia = agencia_->text().trimmed();
    c.dg = dg_->text().trimmed();
    c.resp_emissao = ChoiceCombo::storedOf(respEmissao_);
    // The money fields are read in screen order through pointers to ContaCobranca members. The
    // first refused one returns its failure at once, so later money fields and the whole-number
    // fields are not read. For example, a negative Multa fails with Multa named and focused, and c
    // is discarded.
    const struct {
        MoneyEdit* campo;
        const char* rotulo;
        boleto::Money ContaCobranca::*membro;
    } valores[] = {{juros_, "Juros / Mês", &ContaCobranca::juros},
                   {multa_, "Multa", &ContaCobranca::multa},
                   {tarifa_, "Tarifa Boleto", &ContaCobranca::tarifa},
                   {desconto_, "Desconto R$", &ContaCobranca::desconto}};
    for (const auto& v : valores) {
        const Resultado<boleto::Money> lido = dinheiro(v.campo, QString::fromUtf8(v.rotulo));
        if (!lido) return lido.falha();
        c.*v.membro = *lido;
    }
    // Digit-only entry leaves toInt with only digits or empty text, and empty text gives 0.
    c.dias_pro = diasPro_->text().toInt();
    c.sequencial = sequencial_->text().toInt();
    c.nosso_numero = nossoNumero_->text().trimmed();
    return c;
}

Resultado<ConfiguracaoConta> ParametrosCobranca::configuracao() {
    // Any field of ConfiguracaoConta that this tab does not set keeps its default.
    ConfiguracaoConta c;
    c.layout = layout_->currentIndex();
    // layRel_ is read even though it is hidden, so its stored value survives a save.
    c.layRel = layRel_->currentIndex();
    for (int i = 0; i < 3; ++i) c.demonstrativo[i] = demonstrativo_[i]->text();
    c.buscaBaixa = buscaBaixa_->currentIndex();
    c.pathRemessa = pathRemessa_->text().trimmed();
    c.pathRetorno = pathRetorno_->text().trimmed();
    c.localPagamento = localPagamento_->text().trimmed();
    // A typed text that is an item of the list counts as that item.
    c.instrucao1 = instrucao1_->findText(instrucao1_->currentText());
    c.instrucao2 = instrucao2_->findText(instrucao2_->currentText());
    c.dirLogo = dirLogo_->text().trimmed();
    c.layoutBoleto = layoutBoleto_->currentIndex();
    // Both paths must be absolute on this machine once native separators are turned into '/';
    // empty text is not absolute, so it is refused too. The first failing field gets the focus,
    // and the message names it with an example under the home folder, such as /home/user/Remessa/.
    for (QLineEdit* campo : {pathRemessa_, pathRetorno_}) {
        if (QDir::isAbsolutePath(QDir::fromNativeSeparators(campo->text().trimmed()))) continue;
        campo->setFocus();
        return Falha{QStringLiteral("Informe uma pasta completa desta máquina em \"%1\" (por exemplo %2).")
                         .arg(campo == pathRemessa_ ? QStringLiteral("Caminho Arquivo Remessa")
                                                    : QStringLiteral("Caminho Arquivo Retorno"),
                              QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Remessa/")))};
    }
    return c;
}

ConfiguracaoInternet ParametrosCobranca::internet() const {
    // Starts from the account last shown, so values this page has no widget for are kept.
    ConfiguracaoInternet i = internetMostrada_;
    i.host = host_->text().trimmed();
    i.user = user_->text().trimmed();
    i.email = email_->text().trimmed();
    i.porta = porta_->text().trimmed();
    i.autenticacao = autenticacao_->isChecked();
    i.ssl = ssl_->isChecked();
    i.enviaEmail = enviaEmail_->isChecked();
    // The password is replaced only when typed since the last mostrarInternet. senhaEditada tells
    // whoever stores it whether senha is new or the one loaded.
    i.senhaEditada = senhaEditada_;
    if (senhaEditada_) i.senha = senha_->text();
    return i;
}

// PDF generation is read on its own, not as part of ConfiguracaoConta.
bool ParametrosCobranca::gerarPdf() const {
    return gerarPdf_->isChecked();
}
