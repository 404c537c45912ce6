#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "data/Resultado.h"
#include "export/TituloEmAberto.h"

class TDTM;

// What the export screen reads: the open titles of an entry period, of one
// payer or of all, and the payers of its drop-down.
class TitulosEmAbertoQuorel {
public:
    explicit TitulosEmAbertoQuorel(const TDTM& dm) : dm_(dm) {}

    // Titles in state "A" entered from inicio to fim, both days included,
    // ordered by their code. cpfCnpj empty: of every payer.
    Resultado<QVector<TituloEmAberto>> pesquisar(const QDate& inicio, const QDate& fim, const QString& cpfCnpj) const;

    // Every payer, by name.
    Resultado<QVector<SacadoQuorel>> sacados() const;

private:
    const TDTM& dm_;
};
