/*
 * Lays out the return tab with nothing wired up. The top group holds a file field, a chooser and
 * an import button. Below it is a table with eleven headed columns and no rows, and a footer with
 * a hint and two command buttons. The five controls are disabled and share one tooltip, and no
 * signal is connected. Only the table is kept, reachable through grade().
 */
#include "collection/AbaRetorno.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

AbaRetorno::AbaRetorno(QWidget* parent) : QWidget(parent) {
    // One tooltip text, given to every disabled control below.
    const QString depois = QStringLiteral("A importação do arquivo de retorno chega numa próxima versão.");

    auto* arquivo = new QLineEdit;
    arquivo->setObjectName(QStringLiteral("FEditRetorno"));
    auto* escolhe = new QToolButton;
    escolhe->setObjectName(QStringLiteral("FEditRetornoEscolher"));
    escolhe->setText(QStringLiteral("..."));
    auto* importa = new QPushButton(QStringLiteral("Iniciar importação"));
    importa->setObjectName(QStringLiteral("btnImportaRetorno"));
    auto* grupo = new QGroupBox(QStringLiteral("Arquivo de Retorno"));
    auto* linha = new QHBoxLayout(grupo);
    linha->addWidget(arquivo, 1);
    linha->addWidget(escolhe);
    linha->addWidget(importa);

    // Zero rows and eleven columns; the eleven labels below must match that count. The model has
    // the tab as its parent, so it lives as long as the tab.
    auto* colunas = new QStandardItemModel(0, 11, this);
    colunas->setHorizontalHeaderLabels({QStringLiteral("OK"), QStringLiteral("Baixado"), QStringLiteral("Código"),
                                        QStringLiteral("Nome do Cliente (Sacado)"), QStringLiteral("Documento"),
                                        QStringLiteral("Seu Número"), QStringLiteral("Valor"),
                                        QStringLiteral("Vencimento"), QStringLiteral("Data Baixa"),
                                        QStringLiteral("Nosso Número"), QStringLiteral("Descrição do Retorno")});
    // The table gets its parent when the layout below is installed on this tab.
    grade_ = new QTableView;
    grade_->setObjectName(QStringLiteral("grdRetorno"));
    grade_->setModel(colunas);
    grade_->verticalHeader()->hide();

    auto* executar = new QPushButton(QStringLiteral("Executar "));
    executar->setObjectName(QStringLiteral("btnBaixaAutomatica"));
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir Retorno"));
    imprimir->setObjectName(QStringLiteral("btnImpRetorno"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(
        new QLabel(QStringLiteral("Para Excluir Baixas,  Selecione os Títulos e Click o Botão Direito do "
                                  "Mouse")));
    rodape->addStretch(1);
    rodape->addWidget(executar);
    rodape->addWidget(imprimir);

    // Only these five are disabled; the table and the hint label stay enabled.
    for (QWidget* w : std::initializer_list<QWidget*>{arquivo, escolhe, importa, executar, imprimir}) {
        w->setEnabled(false);
        w->setToolTip(depois);
    }

    // Installing the layout on this tab reparents the group, the table and the footer widgets to
    // it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(grade_, 1);
    layout->addLayout(rodape);
}
