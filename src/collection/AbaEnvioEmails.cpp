/*
 * Builds the sending-log tab: a warning label, a table over LogEnvioEmailModel, and Fechar and
 * Imprimir buttons. Hooks for showing the report and reading the clock have defaults that callers
 * can replace. iniciar and terminar bracket a run. iniciar clears the log and disables both
 * buttons. terminar shows the summary, enables Fechar, and enables Imprimir only when the log has
 * rows. imprimir builds RelatorioEmailsEnviados from the model's rows and the clock's time and
 * hands it to the viewer hook.
 */
#include "collection/AbaEnvioEmails.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "collection/LogEnvioEmailModel.h"
#include "collection/RelatorioEmailsEnviados.h"
#include "widgets/print/VisualizacaoRelatorio.h"

// The model has this tab as its Qt parent, so it is deleted with the tab.
AbaEnvioEmails::AbaEnvioEmails(QWidget* parent) : QWidget(parent), model_(new LogEnvioEmailModel(this)) {
    setObjectName(QStringLiteral("TbEnvioEmails"));
    aviso_ = new QLabel(QStringLiteral("AGUARDE,   Enviando Emails!"));
    aviso_->setObjectName(QStringLiteral("lblEnviandoEmails"));
    QFont grande = aviso_->font();
    // The warning is shown bold, at 1.4 times the default point size.
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    grande.setBold(true);
    aviso_->setFont(grande);
    grade_ = new QTableView;
    grade_->setObjectName(QStringLiteral("gradeEmails"));
    grade_->setModel(model_);
    grade_->verticalHeader()->hide();
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->horizontalHeader()->setStretchLastSection(true);
    // Widths are set by the model's column constants; the last column stretches to fill the rest.
    grade_->setColumnWidth(LogEnvioEmailModel::Cliente, 240);
    grade_->setColumnWidth(LogEnvioEmailModel::Email, 220);
    grade_->setColumnWidth(LogEnvioEmailModel::Titulos, 60);
    grade_->setColumnWidth(LogEnvioEmailModel::Status, 320);
    btnFechar_ = new QPushButton(QStringLiteral("Fechar"));
    btnFechar_->setObjectName(QStringLiteral("btnFecharEmails"));
    btnImprimir_ = new QPushButton(QStringLiteral("Imprimir"));
    btnImprimir_->setObjectName(QStringLiteral("btnImprimirEmails"));
    btnImprimir_->setToolTip(QStringLiteral("Conferência de Emails Enviados"));
    // Imprimir stays off until terminar finds rows in the log.
    btnImprimir_->setEnabled(false);
    // Fechar only emits the fechar signal; leaving the tab is up to whoever listens.
    connect(btnFechar_, &QPushButton::clicked, this, &AbaEnvioEmails::fechar);
    connect(btnImprimir_, &QPushButton::clicked, this, &AbaEnvioEmails::imprimir);
    // The default viewer opens the print preview with this title and a suggested PDF file name.
    visualizar_ = [](QWidget* pai, const cobrantex::relatorios::DocumentoRelatorio& relatorio) {
        cobrantex::relatorios::OpcoesVisualizacao opcoes;
        opcoes.titulo = QStringLiteral("Conferência de Emails Enviados");
        opcoes.arquivoPdf = QStringLiteral("Conferencia de Emails Enviados.pdf");
        cobrantex::relatorios::Visualizar(relatorio, opcoes, pai);
    };
    // The default clock is the current time; setRelogio replaces it.
    agora_ = [] { return QDateTime::currentDateTime(); };

    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnImprimir_);
    botoes->addWidget(btnFechar_);
    auto* l = new QVBoxLayout(this);
    l->addWidget(aviso_);
    l->addWidget(grade_, 1);
    l->addLayout(botoes);
}

void AbaEnvioEmails::iniciar() {
    model_->limpar();
    aviso_->setText(QStringLiteral("AGUARDE,   Enviando Emails!"));
    btnImprimir_->setEnabled(false);
    // Both buttons stay disabled until terminar is called.
    btnFechar_->setEnabled(false);
}

void AbaEnvioEmails::terminar(const QString& resumo) {
    aviso_->setText(resumo);
    btnImprimir_->setEnabled(model_->rowCount() > 0);
    btnFechar_->setEnabled(true);
}

void AbaEnvioEmails::imprimir() {
    // The report's emission time is read when printing, not when the run ended.
    const RelatorioEmailsEnviados relatorio(model_->linhas(), agora_());
    visualizar_(this, relatorio);
}
