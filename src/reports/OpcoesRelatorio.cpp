/*
 * Builds the preview options every report uses and the path offered for a saved file.
 */
#include "reports/OpcoesRelatorio.h"

#include <QDir>
#include <QStandardPaths>

QString ArquivoSugerido(const QString& nome) {
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when Qt reports no documents location or that folder does not
    // exist on disk.
    const QString pasta = !documentos.isEmpty() && QDir(documentos).exists() ? documentos : QDir::homePath();
    return QDir(pasta).filePath(nome);
}

cobrantex::relatorios::OpcoesVisualizacao OpcoesDaVisualizacao(const QString& titulo, const QString& nomeArquivo) {
    cobrantex::relatorios::OpcoesVisualizacao opcoes;
    opcoes.titulo = titulo;
    opcoes.arquivoPdf = ArquivoSugerido(nomeArquivo + QStringLiteral(".pdf"));
    opcoes.zoomPercentual = 100;
    return opcoes;
}
