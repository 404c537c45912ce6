#pragma once

#include <QList>
#include <optional>

#include "SacadoRecord.h"
#include "TableRowStore.h"

// Every read and write of `sacado` the registers make, with bound values.
// Each call answers the database's error text on failure.
class TDTM;

class SacadoRepository {
public:
    explicit SacadoRepository(const TDTM& dm);

    std::optional<QString> load(qint64 codSacado, SacadoRecord& out) const;
    // Stores a new row and gives it its key.
    std::optional<QString> insert(SacadoRecord& record) const;
    std::optional<QString> update(const SacadoRecord& record) const;
    std::optional<QString> remove(qint64 codSacado) const;

    // The name of another payer with this document; `self` is left out
    // (absent for a payer not stored yet, who then excludes no one).
    std::optional<QString> nameOfOtherWithDocument(const QString& cpfCnpj, std::optional<qint64> self,
                                                   std::optional<QString>& otherName) const;

    // Titles of a payer that a bank or the factoring firm still has to
    // collect ("A" and "R"), and all the others.
    struct TitleCounts {
        int inCollection = 0;
        int closed = 0;
    };
    std::optional<QString> countTitles(qint64 codSacado, TitleCounts& out) const;

    // Payers found for a document, every status; the title register refuses
    // an unknown, inactive or ambiguous document.
    struct Match {
        qint64 codSacado = 0;
        QString nomeSacado;
        QString cpfCnpj;
        QString status;
    };
    std::optional<QString> findByDocument(const QString& cpfCnpj, QList<Match>& out) const;
    // Active payers by name, for the title register's name list.
    std::optional<QString> activeByName(QList<Match>& out) const;

private:
    const TDTM& dm_;
    TableRowStore rows_;
};
