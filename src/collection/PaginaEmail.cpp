/*
 * Builds the e-mail part of the Internet page and moves a ConfiguracaoEmail between its widgets
 * and the data folder. mostrar keeps the whole configuration it shows, and configuracao lays the
 * widgets' values over that copy, so fields this page does not edit come back unchanged. The test
 * send takes the mail account from the callback set by setInternetNaTela, checks the host and the
 * contact address, then sends synchronously. setPastaDados must come before carregar or gravar,
 * since both use that folder.
 */
#include "collection/PaginaEmail.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

PaginaEmail::PaginaEmail(QWidget* parent) : QWidget(parent) {
    seguranca_ = new QComboBox;
    seguranca_->setObjectName(QStringLiteral("cbSeguranca"));
    // Item positions are the SegurancaSmtp values: mostrar and configuracao convert between index
    // and enum by casting, so this order must follow the enum.
    seguranca_->addItems({QStringLiteral("Sem criptografia (não recomendado)"), QStringLiteral("STARTTLS"),
                          QStringLiteral("TLS direto (SSL)")});
    tempoLimite_ = new QSpinBox;
    tempoLimite_->setObjectName(QStringLiteral("edtTempoLimite"));
    // A stored time-out outside 5 to 300 seconds is clamped by the spin box when shown, and is
    // then saved clamped.
    tempoLimite_->setRange(5, 300);
    tempoLimite_->setSuffix(QStringLiteral(" s"));
    assunto_ = new QLineEdit;
    assunto_->setObjectName(QStringLiteral("edtAssunto"));
    corpo_ = new QPlainTextEdit;
    corpo_->setObjectName(QStringLiteral("edtCorpo"));
    corpo_->setTabChangesFocus(true);
    corpo_->setMinimumHeight(corpo_->fontMetrics().height() * 8);
    auto* campos = new QLabel(
        QStringLiteral("No assunto e na mensagem: {nome} do cliente, {documento}, {vencimento}, {valor} (total), "
                       "{titulos} (um título por linha) e {empresa}."));
    campos->setWordWrap(true);
    btnTeste_ = new QPushButton(QStringLiteral("Enviar e-mail de teste"));
    btnTeste_->setObjectName(QStringLiteral("btnEmailTeste"));
    btnTeste_->setToolTip(QStringLiteral("Envia uma mensagem para o Email Contato com os dados desta aba"));
    resultadoTeste_ = new QLabel;
    resultadoTeste_->setObjectName(QStringLiteral("lblEmailTeste"));
    resultadoTeste_->setWordWrap(true);
    resultadoTeste_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(btnTeste_, &QPushButton::clicked, this, &PaginaEmail::enviarTeste);
    // This does nothing until acompanharSsl supplies the check box. After that, any protection
    // other than Nenhuma checks it and Nenhuma unchecks it.
    connect(seguranca_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (ssl_) ssl_->setChecked(i != int(SegurancaSmtp::Nenhuma));
    });

    auto* form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(QStringLiteral("Segurança"), seguranca_);
    form->addRow(QStringLiteral("Tempo limite"), tempoLimite_);
    form->addRow(QStringLiteral("Assunto"), assunto_);
    form->addRow(QStringLiteral("Mensagem"), corpo_);
    form->addRow(campos);
    form->addRow(btnTeste_, resultadoTeste_);
}

void PaginaEmail::acompanharSsl(QCheckBox* ssl) {
    ssl_ = ssl;
}

void PaginaEmail::carregar(const ConfiguracaoInternet& internet) {
    mostrar(ConfiguracaoEmail::ler(pastaDados_, internet));
}

void PaginaEmail::mostrar(const ConfiguracaoEmail& c) {
    mostrada_ = c;
    seguranca_->setCurrentIndex(int(c.seguranca));
    tempoLimite_->setValue(c.tempoLimite);
    assunto_->setText(c.assunto);
    corpo_->setPlainText(c.corpo);
    resultadoTeste_->clear();
}

ConfiguracaoEmail PaginaEmail::configuracao() const {
    ConfiguracaoEmail c = mostrada_;
    // currentIndex is -1 when nothing is chosen; clamping turns that into the first item.
    c.seguranca = static_cast<SegurancaSmtp>(std::max(0, seguranca_->currentIndex()));
    c.tempoLimite = tempoLimite_->value();
    c.assunto = assunto_->text();
    c.corpo = corpo_->toPlainText();
    return c;
}

Resultado<> PaginaEmail::gravar() const {
    return configuracao().gravar(pastaDados_);
}

void PaginaEmail::enviarTeste() {
    // Uses the account as currently typed on the Internet page, saved or not. Without a callback,
    // a default-constructed account is checked instead.
    const ConfiguracaoInternet internet = internetNaTela_ ? internetNaTela_() : ConfiguracaoInternet{};
    if (internet.host.trimmed().isEmpty()) {
        resultadoTeste_->setText(QStringLiteral("Informe o Smtp."));
        return;
    }
    if (!MimeEmail::enderecoValido(internet.email.trimmed())) {
        resultadoTeste_->setText(QStringLiteral("Informe um Email Contato válido: o teste é enviado para ele."));
        return;
    }
    const ConfiguracaoEmail c = configuracao();
    const ServidorSmtp servidor = c.servidor(internet);
    MensagemEmail m;
    // emplace_back returns the new recipient, so the trimmed contact address becomes both the
    // sender and the only recipient.
    m.remetente = m.destinatarios.emplace_back(internet.email.trimmed());
    m.assunto = QStringLiteral("Cobrantex: e-mail de teste");
    m.corpo = QStringLiteral("Esta mensagem confirma que o Cobrantex consegue enviar boletos por e-mail por %1.")
                  .arg(EnvioSmtp(servidor).descricao());
    resultadoTeste_->setText(QStringLiteral("Enviando…"));
    // The send blocks the interface thread. The button stays disabled and the wait cursor stays up
    // until it returns, and each is undone right after.
    btnTeste_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoEnvio r = EnvioSmtp(servidor).enviar(m);
    QApplication::restoreOverrideCursor();
    btnTeste_->setEnabled(true);
    // On refusal, the result's own message follows the fixed prefix.
    resultadoTeste_->setText(r.aceita()
                                 ? QStringLiteral("E-mail de teste enviado para %1.").arg(internet.email.trimmed())
                                 : QStringLiteral("O e-mail de teste não foi enviado: ") + r.mensagem);
}
