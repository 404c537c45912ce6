#pragma once

#include <optional>

#include "TableRowStore.h"
#include "TituloRecord.h"

// Every read and write of `titulo` the title register makes, with bound
// values. A failure carries the database's error text.
class TDTM;

class TituloRepository {
public:
    explicit TituloRepository(const TDTM& dm);

    Resultado<TituloRecord> load(qint64 codTitulo) const;
    // Stores a new row and gives it its key. A new title also gets its
    // starting state: status "A", no remittance.
    Resultado<> insert(TituloRecord& record) const;
    // Only a title still open ("A") and unchanged since it was loaded is
    // written or deleted; otherwise a Falha::conflito says why.
    Resultado<> update(const TituloRecord& record) const;
    Resultado<> remove(qint64 codTitulo) const;
    // Why a title that left the portfolio cannot be `what` ("alterado",
    // "excluído").
    static QString statusMessage(const TituloRecord& record, const QString& what);

    // Another title (any status) with the same number and kind for the same
    // payer; `self` is left out.
    struct SameNumber {
        qint64 codTitulo = 0;
        QString status;
    };
    Resultado<std::optional<SameNumber>> sameNumber(const QString& numTitulo, const QString& tipoTitulo,
                                                    qint64 codSacado, std::optional<qint64> self) const;

private:
    TableRowStore::Values valuesOf(const TituloRecord& record) const;
    // The status message of a title no longer open; empty while it is.
    QString closedMessage(qint64 codTitulo, const QString& what) const;

    const TDTM& dm_;
    TableRowStore rows_;
};
