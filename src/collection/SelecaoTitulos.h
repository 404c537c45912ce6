#pragma once

#include <QDate>
#include <QVector>
#include <optional>

#include "collection/TituloRemessa.h"
#include "data/Resultado.h"

class TDTM;

// Which date column the period is compared with.
enum class DataSelecao { Vencimento, Emissao, Remessa };

// "Visualizar": the duplicatas and notas promissórias, open or remitted,
// whose chosen date lies in the period; in "Nova Remessa" those of no
// remittance yet, in "Consulta Remessa" those of one remittance (or of any,
// without a number) and, with a Seu Número, that title alone.
struct FiltroTitulos {
    ModoRemessa modo = ModoRemessa::Nova;
    DataSelecao data = DataSelecao::Vencimento;
    QDate de;
    QDate ate;
    std::optional<qint64> numeroRemessa;  // "No.Remessa"
    std::optional<qint64> seuNumero;      // "Seu Número"
};

class SelecaoTitulos {
public:
    explicit SelecaoTitulos(const TDTM& dm) : dm_(dm) {}

    // One query, titles with their payers, by Seu Número; every row marked.
    Resultado<QVector<TituloRemessa>> selecionar(const FiltroTitulos& filtro) const;

private:
    const TDTM& dm_;
};
