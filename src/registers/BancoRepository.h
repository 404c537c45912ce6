#pragma once

#include <optional>

#include "BancoRecord.h"
#include "TableRowStore.h"

// Every read and write of `bancos` the bank account register makes, with
// bound values. Each call answers the database's error text on failure.
class TDTM;

class BancoRepository {
public:
    explicit BancoRepository(const TDTM& dm);

    std::optional<QString> load(qint64 codigo, BancoRecord& out) const;
    std::optional<QString> insert(BancoRecord& record) const;
    std::optional<QString> update(const BancoRecord& record) const;
    std::optional<QString> remove(qint64 codigo) const;

private:
    TableRowStore::Values valuesOf(const BancoRecord& record) const;

    const TDTM& dm_;
    TableRowStore rows_;
};
