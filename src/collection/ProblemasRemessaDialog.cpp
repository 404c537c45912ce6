/*
 * Builds a read-only dialog listing the problems that stopped a remittance. It shows a wrapped
 * warning on top, then a two-column table with one row per problem, then a Fechar button that
 * rejects the dialog. The table is sized from the vector when it is created and filled in order,
 * so row i is problem i.
 */
#include "collection/ProblemasRemessaDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ProblemasRemessaDialog::ProblemasRemessaDialog(const QVector<GeracaoRemessa::Problema>& problemas, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmProblemasRemessa"));
    setWindowTitle(QStringLiteral("Erro ao Gerar Remessa"));
    auto* aviso =
        new QLabel(QStringLiteral("A remessa não foi gerada: o banco recusaria os dados abaixo. Corrija-os "
                                  "no cadastro de títulos, de sacados ou nos Parametros da conta e gere de "
                                  "novo. Nenhum título foi marcado e nenhum arquivo foi gravado."));
    aviso->setWordWrap(true);

    auto* tabela = new QTableWidget(static_cast<int>(problemas.size()), 2);
    tabela->setObjectName(QStringLiteral("grdProblemas"));
    tabela->setHorizontalHeaderLabels({QStringLiteral("Título"), QStringLiteral("Problema")});
    tabela->verticalHeader()->hide();
    tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela->setWordWrap(true);
    for (int i = 0; i < problemas.size(); ++i) {
        const GeracaoRemessa::Problema& p = problemas[i];
        // An empty titulo marks a problem of the file as a whole, and the cell shows "(arquivo)"
        // instead.
        tabela->setItem(i, 0, new QTableWidgetItem(p.titulo.isEmpty() ? QStringLiteral("(arquivo)") : p.titulo));
        // Carriage returns in the message become spaces. The replacement works on a copy, since
        // the caller's Problema is held by const reference.
        tabela->setItem(i, 1, new QTableWidgetItem(QString(p.mensagem).replace(QLatin1Char('\r'), QLatin1Char(' '))));
    }
    // The title column takes its content width and the message column fills the rest. Rows then
    // grow to fit the wrapped messages.
    tabela->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabela->horizontalHeader()->setStretchLastSection(true);
    tabela->resizeRowsToContents();

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close);
    botoes->button(QDialogButtonBox::Close)->setText(QStringLiteral("Fechar"));
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(aviso);
    layout->addWidget(tabela, 1);
    layout->addWidget(botoes);
    resize(820, 420);
}
