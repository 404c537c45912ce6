#pragma once

#include <QString>
#include <memory>

#include "DadosExportacao.h"
#include "data/TDTM.h"
#include "support/TestDatabase.h"

// The rows every export test starts from, on a real database of its own:
// the company (CNPJ 11444777000161, last batch 6), two payers and three open
// titles entered on 1, 2 and 3 December 2026.
class CenarioExportacao {
public:
    static inline const QString kCnpjEmpresa = QStringLiteral("11444777000161");
    static inline const QString kCpfAna = QStringLiteral("52998224725");
    static inline const QString kCnpjBoaVista = QStringLiteral("11222333000181");

    // Null, with the reason in *erro, when the database cannot be opened.
    static std::unique_ptr<CenarioExportacao> abre(TestDatabase::Engine engine, QString* erro);
    ~CenarioExportacao();

    QString pasta(const char* nome) const;

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TDTM> dm;
    std::unique_ptr<DadosExportacao> dados;
    qint64 t1 = 0;  // "1001", Ana, 0,50
    qint64 t2 = 0;  // "1002", Boa Vista, 1234,56
    qint64 t3 = 0;  // "1003", Boa Vista, 10,00
};
