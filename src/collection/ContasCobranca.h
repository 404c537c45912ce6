#pragma once

#include <QVector>

#include "collection/ContaCobranca.h"
#include "data/Resultado.h"

class QSqlQuery;
class TDTM;

// The bank collection accounts (`bancos`) as the collection screen reads and
// edits them.
class ContasCobranca {
public:
    explicit ContasCobranca(const TDTM& dm) : dm_(dm) {}

    // Every account, by codigo.
    Resultado<QVector<ContaCobranca>> listar() const;
    // One account; a failure when it no longer exists.
    Resultado<ContaCobranca> ler(int codigo) const;

    // Stores what the "Parametros" tab edits of the account. `lida` is the
    // row as it was read when the editing began: when a remittance run moved
    // the account's counters meanwhile, nothing is stored and the failure
    // says so (storing would put the counters back and repeat numbers).
    Resultado<> gravarParametros(const ContaCobranca& editada, const ContaCobranca& lida) const;

    // The row of the query's current record (the columns of `colunas()`).
    static Resultado<ContaCobranca> daConsulta(const TDTM& dm, const QSqlQuery& q);
    // The columns daConsulta reads, for a SELECT.
    static QString colunas();

private:
    const TDTM& dm_;
};
