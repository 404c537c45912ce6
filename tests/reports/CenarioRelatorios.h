#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

#include "boleto/Date.h"
#include "boleto/Money.h"
#include "data/TDTM.h"
#include "support/TestDatabase.h"

// The rows every report test starts from, on a real database of its own,
// on 15/12/2026 at 10:30:00:
//
//   company DISTRIBUIDORA ÉPSILON LTDA, CNPJ 11444777000161, in Vitória-ES
//   payers  1 ANA PAULA DE SOUZA        CPF 52998224725     active
//           2 COMERCIAL BOA VISTA LTDA  CNPJ 11222333000181 active
//           3 JOÃO INATIVO              CPF 12345678909     inactive
//   titles  Nº    kind payer      entry       due         value         status
//           1001  DP   Ana        01/12/2026  10/12/2026          0,50  A
//           1002  NP   Boa Vista  02/12/2026  20/01/2027      1.234,56  R
//           1003  CH   Boa Vista  03/12/2026  14/12/2026         10,00  E
//           1004  DP   João       05/12/2026  01/02/2027        100,00  A
//           1005  DP   Ana        06/12/2026  01/12/2026        999,99  I
//           1006  DP   (none)     07/12/2026  31/12/2026         50,00  A
//           1007  DP   Boa Vista  30/11/2026  15/12/2026  2.000.000,00  A
class CenarioRelatorios {
public:
    // Null, with the reason in *erro, when the database cannot be opened.
    static std::unique_ptr<CenarioRelatorios> abre(TestDatabase::Engine engine, QString* erro);
    ~CenarioRelatorios();

    static const boleto::Clock& relogio();
    QString pasta() const { return db->dataFolder(); }
    QString arquivo(const QString& nome) const;

    // Inserts a title; returns its Seu Número.
    qint64 titulo(const QString& numero, const QString& tipo, const QString& cpfCnpj, qint64 codSacado,
                  const QDate& entrada, const QDate& vencimento, const char* valor, const QString& status,
                  const QString& notaFiscal);
    void exec(const QString& sql) const;

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<TDTM> dm;
    qint64 ana = 0, boaVista = 0, joao = 0;
};

// The first word of every line of a report's text that starts with a title
// number (4 digits and a blank), in page order.
QStringList NumerosListados(const QString& texto);
