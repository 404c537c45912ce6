#include "reports/ImpressaoDuplicatas.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QStandardPaths>

#include "reports/DocumentoDuplicatas.h"
#include "widgets/ErrorBox.h"
#include "widgets/print/VisualizacaoRelatorio.h"

void ImprimirDuplicatas(QWidget* pai, const TDTM& dm, qint64 codTituloEscolhido) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Resultado<std::vector<DuplicataImpressa>> duplicatas = ConsultarDuplicatasDaLista(dm);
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

    cobrantex::relatorios::OpcoesVisualizacao opcoes;
    opcoes.titulo = QStringLiteral("Duplicatas");
    QString pasta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pasta.isEmpty()) pasta = QDir::homePath();
    opcoes.arquivoPdf = QDir(pasta).filePath(QStringLiteral("Duplicatas.pdf"));
    opcoes.zoomPercentual = 100;
    opcoes.paginaInicial = std::max(0, documento.PaginaDoTitulo(codTituloEscolhido));
    cobrantex::relatorios::Visualizar(documento, opcoes, pai);
}
