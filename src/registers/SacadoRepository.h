#pragma once

#include <QList>
#include <optional>

#include "SacadoRecord.h"
#include "TableRowStore.h"

// Every read and write of `sacado` the registers make, with bound values.
// A failure carries the database's error text.
class TDTM;

class SacadoRepository {
public:
    explicit SacadoRepository(const TDTM& dm);

    Resultado<SacadoRecord> load(qint64 codSacado) const;
    // Stores a new row and gives it its key.
    Resultado<> insert(SacadoRecord& record) const;
    // Refused (Falha::conflito) when the row changed since it was loaded.
    Resultado<> update(const SacadoRecord& record) const;
    Resultado<> remove(qint64 codSacado) const;

    // The name of another payer with this document, nullopt with none;
    // `self` is left out (absent for a payer not stored yet, who then
    // excludes no one).
    Resultado<std::optional<QString>> nameOfOtherWithDocument(const QString& cpfCnpj, std::optional<qint64> self) const;

    // Titles of a payer that a bank or the factoring firm still has to
    // collect ("A" and "R"), and all the others.
    struct TitleCounts {
        int inCollection = 0;
        int closed = 0;
    };
    Resultado<TitleCounts> countTitles(qint64 codSacado) const;

    // Payers found for a document, every status; the title register refuses
    // an unknown, inactive or ambiguous document.
    struct Match {
        qint64 codSacado = 0;
        QString nomeSacado;
        QString cpfCnpj;
        QString status;
    };
    Resultado<QList<Match>> findByDocument(const QString& cpfCnpj) const;
    // Active payers by name, for the title register's name list.
    Resultado<QList<Match>> activeByName() const;

private:
    const TDTM& dm_;
    TableRowStore rows_;
};
