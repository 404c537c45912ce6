/*
 * Derives a batch's folder, file name and content from the model, so generation and the recovery
 * of interrupted batches look for files in the same places.
 */
#include "export/ArquivoQuorel.h"

#include <QDir>

#include "export/ArquivoCnabQuorel.h"
#include "export/ArquivoPadraoQuorel.h"

QString ArquivoQuorel::pasta(ModeloArquivoQuorel modelo, const QString& pastaDados) {
    return QDir(pastaDados)
        .filePath(modelo == ModeloArquivoQuorel::Cnab ? QStringLiteral("Remessa") : QStringLiteral("Pendentes"));
}

QString ArquivoQuorel::nome(ModeloArquivoQuorel modelo, const QString& cnpjEmpresa, int lote) {
    // The batch number is not padded: batch 7 gives "<CNPJ>_7", then "Remessa<CNPJ>_7.rem" or
    // "<CNPJ>_7.csv".
    const QString base = cnpjEmpresa + QLatin1Char('_') + QString::number(lote);
    return modelo == ModeloArquivoQuorel::Cnab ? QStringLiteral("Remessa") + base + QStringLiteral(".rem")
                                               : base + QStringLiteral(".csv");
}

QString ArquivoQuorel::caminho(ModeloArquivoQuorel modelo, const QString& pastaDados, const QString& cnpjEmpresa,
                               int lote) {
    return QDir(pasta(modelo, pastaDados)).filePath(nome(modelo, cnpjEmpresa, lote));
}

QByteArray ArquivoQuorel::conteudo(ModeloArquivoQuorel modelo, int lote, const QString& cnpjEmpresa,
                                   const QVector<TituloExportado>& titulos) {
    return modelo == ModeloArquivoQuorel::Cnab ? ArquivoCnabQuorel::gerar(lote, cnpjEmpresa, titulos)
                                               : ArquivoPadraoQuorel::gerar(titulos);
}
