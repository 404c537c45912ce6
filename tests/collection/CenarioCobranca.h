#pragma once

#include <QDate>
#include <QString>
#include <memory>

#include "boleto/Date.h"
#include "boleto/Money.h"
#include "collection/BoletoIni.h"
#include "collection/GeracaoRemessa.h"
#include "collection/SelecaoTitulos.h"
#include "data/TDTM.h"
#include "support/TestDatabase.h"

// The rows every collection test starts from, on a real database of its own
// (SQLite or PostgreSQL), with "today" fixed at 14/12/2026 10:30:15:
// - the company COBRANTEX COMERCIO LTDA, CNPJ 11.222.333/0001-81;
// - payers Ana (CPF, no observations) and Boa Vista (CNPJ, observations);
// - Itaú account `itau` (agency 0057, account 12345-7, wallet 109, agreement
//   123456, counters: file 0, nosso número 41) and a second Itaú agreement
//   `itau2` (654321);
// - three duplicatas due 10, 20 and 30/01/2027 (t1 Ana, t2 and t3 Boa
//   Vista; t2 has observations of its own on two lines) and titles that a
//   remittance never lists: a cheque, a title sent to the factoring firm,
//   one due in 2028.
class CenarioCobranca {
public:
    static inline const QString kCnpjEmpresa = QStringLiteral("11222333000181");
    static inline const QString kCpfAna = QStringLiteral("52998224725");
    static inline const QString kCnpjBoaVista = QStringLiteral("11444777000161");

    // Null, with the reason in *erro, when the database cannot be opened.
    static std::unique_ptr<CenarioCobranca> abre(TestDatabase::Engine engine, QString* erro);
    ~CenarioCobranca();

    // Titles due in January 2027, as "Visualizar" lists them.
    QVector<TituloRemessa> listar(ModoRemessa modo = ModoRemessa::Nova,
                                  std::optional<qint64> numeroRemessa = std::nullopt) const;
    ConfiguracaoConta configuracao(int conta) const;
    // The remittance folder of the tests (inside the data folder).
    QString pastaRemessa() const;

    // A title straight into the table; returns its code.
    int titulo(const QString& numTitulo, int sacado, const QDate& vencimento, boleto::Money valor,
               const QString& tipo = QStringLiteral("DP"), const QString& status = QStringLiteral("A"),
               const QString& obs = {});
    void exec(const QString& sql) const;

    struct Titulo {
        QString status;
        qint64 remessa = -1;
        QDate dataRemessa;
        QString nossoNumero;
        QString obs;
        bool nossoNumeroNulo = false;
    };
    Titulo estado(int codTitulo) const;
    struct Contadores {
        int sequencial = -1;
        QString nossoNumero;
    };
    Contadores contadores(int conta) const;

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TDTM> dm;
    const boleto::FixedClock relogio{*boleto::Date::fromYmd(2026, 12, 14), 10 * 3600 + 30 * 60 + 15};
    const QDate hoje{2026, 12, 14};

    int ana = 0, boaVista = 0;
    int itau = 0, itau2 = 0;
    int t1 = 0, t2 = 0, t3 = 0;
    int cheque = 0, quorel = 0, em2028 = 0;
};
