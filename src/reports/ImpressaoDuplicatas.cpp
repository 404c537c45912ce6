/*
 * Queries the duplicatas of the register's list and shows any failure, or an empty list, in a
 * message box. Otherwise it opens the print preview of the printed duplicatas on the page of the
 * chosen title.
 */
#include "reports/ImpressaoDuplicatas.h"

#include <QApplication>
#include <QMessageBox>

#include "reports/DocumentoDuplicatas.h"
#include "reports/OpcoesRelatorio.h"
#include "widgets/ErrorBox.h"
#include "widgets/print/VisualizacaoRelatorio.h"

void ImprimirDuplicatas(QWidget* pai, const TDTM& dm, qint64 codTituloEscolhido) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Resultado<std::vector<DuplicataImpressa>> duplicatas = ConsultarDuplicatasDaLista(dm);
    // The wait cursor is restored before any message box opens, so the box never appears under the
    // busy cursor.
    QApplication::restoreOverrideCursor();
    if (!duplicatas) {
        ErrorBox::show(pai, duplicatas.falha());
        return;
    }
    if (duplicatas->empty()) {
        QMessageBox caixa(QMessageBox::Information, QStringLiteral("Cobrantex"),
                          QStringLiteral("Não há duplicatas na lista para imprimir."), QMessageBox::Ok, pai);
        caixa.exec();
        return;
    }
    const DocumentoDuplicatas documento(EmpresaRelatorio::DoSistema(dm), std::move(*duplicatas));

    cobrantex::relatorios::OpcoesVisualizacao opcoes =
        OpcoesDaVisualizacao(QStringLiteral("Duplicatas"), QStringLiteral("Duplicatas"));
    // When PaginaDoTitulo returns a negative page, the preview opens on the first page (0).
    opcoes.paginaInicial = std::max(0, documento.PaginaDoTitulo(codTituloEscolhido));
    cobrantex::relatorios::Visualizar(documento, opcoes, pai);
}
