#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include "export/ModeloArquivoQuorel.h"
#include "export/TituloExportado.h"

// Where a batch goes and what it holds, for either model.
class ArquivoQuorel {
public:
    // "Cnab": <data>/Remessa/Remessa<CNPJ>_<lote>.rem;
    // "Padrão": <data>/Pendentes/<CNPJ>_<lote>.csv.
    // cnpjEmpresa: the company CNPJ, 14 digits.
    static QString caminho(ModeloArquivoQuorel modelo, const QString& pastaDados, const QString& cnpjEmpresa, int lote);
    static QString pasta(ModeloArquivoQuorel modelo, const QString& pastaDados);
    static QString nome(ModeloArquivoQuorel modelo, const QString& cnpjEmpresa, int lote);

    static QByteArray conteudo(ModeloArquivoQuorel modelo, int lote, const QString& cnpjEmpresa,
                               const QVector<TituloExportado>& titulos);
};
