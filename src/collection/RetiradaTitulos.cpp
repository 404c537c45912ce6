/*
 * Takes the marked titles out of their remittance with UPDATE statements run in batches inside one
 * transaction, and commits only after every batch has run. Each batch builds an IN list with one
 * positional placeholder per code and binds the codes in the same order. The affected-row counts
 * are added up and returned. A failed statement or a cancel from the progress callback returns
 * before the commit is reached.
 */
#include "collection/RetiradaTitulos.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "data/DatabaseConnection.h"
#include "data/TDTM.h"
#include "data/Transacao.h"

namespace {
// Caps the placeholders in one statement: 1200 codes run as three UPDATEs of 500, 500 and 200.
constexpr int kTitulosPorComando = 500;
}

Resultado<int> RetiradaTitulos::retirar(const QVector<int>& codigos, const Progresso& progresso) const {
    if (codigos.isEmpty()) return Falha{QStringLiteral("Nenhum título marcado")};
    Transacao transacao(dm_.Conn());
    if (!transacao.started()) return Falha{QStringLiteral("Não foi possível iniciar a gravação: ") + transacao.error()};
    int retirados = 0;
    for (int inicio = 0; inicio < codigos.size(); inicio += kTitulosPorComando) {
        // Clamps the last batch to the end of the list: with 1200 codes and inicio 1000, fim is
        // 1200, not 1500.
        const int fim = std::min<int>(static_cast<int>(codigos.size()), inicio + kTitulosPorComando);
        QStringList marcadores;
        for (int i = inicio; i < fim; ++i) marcadores << QStringLiteral("?");
        QSqlQuery q = dm_.prepare(
            QStringLiteral("UPDATE titulo SET remessa = 0, data_remessa = NULL, nosso_numero = NULL, status = 'A' "
                           "WHERE cod_titulo IN (%1) AND status IN ('A', 'R')")
                .arg(marcadores.join(QStringLiteral(", "))));
        for (int i = inicio; i < fim; ++i) q.addBindValue(codigos[i]);
        if (!q.exec())
            return Falha{QStringLiteral("Erro ao retirar os títulos da remessa: ") +
                         DatabaseConnection::describe(q.lastError()) + QStringLiteral(". Nenhum título foi alterado.")};
        // Counts only rows the WHERE matched, so titles not in status A or R, and codes repeated
        // in the list, make the total smaller than codigos.size().
        retirados += q.numRowsAffected();
        // Called after each batch with the count done so far. A false return stops the loop before
        // the commit.
        if (progresso && !progresso(fim, static_cast<int>(codigos.size())))
            return Falha::cancelamento(QStringLiteral("Retirada cancelada. Nenhum título foi alterado."));
    }
    if (Resultado<> gravado = transacao.commit(); !gravado)
        return Falha{QStringLiteral("Erro ao retirar os títulos da remessa: ") + gravado.mensagem() +
                     QStringLiteral(". Nenhum título foi alterado.")};
    return retirados;
}
