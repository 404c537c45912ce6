#pragma once

#include <optional>

#include "TableRowStore.h"
#include "TituloRecord.h"

// Every read and write of `titulo` the title register makes, with bound
// values. Each call answers the database's error text on failure.
class TDTM;

class TituloRepository {
public:
    explicit TituloRepository(const TDTM& dm);

    std::optional<QString> load(qint64 codTitulo, TituloRecord& out) const;
    // A new title also gets its starting state: status "A", no remittance.
    std::optional<QString> insert(TituloRecord& record) const;
    std::optional<QString> update(const TituloRecord& record) const;
    std::optional<QString> remove(qint64 codTitulo) const;

private:
    TableRowStore::Values valuesOf(const TituloRecord& record) const;

    const TDTM& dm_;
    TableRowStore rows_;
};
