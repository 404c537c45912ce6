#pragma once

#include "BancoRecord.h"
#include "TableRowStore.h"

// Every read and write of `bancos` the bank account register makes, with
// bound values. A failure carries the database's error text.
class TDTM;

class BancoRepository {
public:
    explicit BancoRepository(const TDTM& dm);

    Resultado<BancoRecord> load(qint64 codigo) const;
    // Stores a new row and gives it its key.
    Resultado<> insert(BancoRecord& record) const;
    // Refused (Falha::conflito) when the row changed since it was loaded.
    Resultado<> update(const BancoRecord& record) const;
    // The same, leaving out the counters the clerk did not change from the
    // row as loaded (`asLoaded`), so a run's counters are never set back.
    Resultado<> update(const BancoRecord& record, const BancoRecord& asLoaded) const;
    Resultado<> remove(qint64 codigo) const;

private:
    TableRowStore::Values valuesOf(const BancoRecord& record) const;

    const TDTM& dm_;
    TableRowStore rows_;
};
