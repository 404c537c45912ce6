/*
 * Settles return items against receivables in one database transaction. executar walks the items
 * still marked ok. It refuses any with no receivable, one already settled under the same return
 * key, one that no longer exists, or one with no balance left, and posts a settlement for the
 * rest. Each outcome is kept as a Decisao. Any repository failure returns before the commit. The
 * items themselves are changed only after a successful commit, so a failed run leaves them as they
 * were. Resultado_ lists what was posted and what was not.
 */
#include "collection/BaixaRetorno.h"

#include <QFileInfo>

#include "collection/RepositorioReceber.h"
#include "data/Transacao.h"

using boleto::Money;

namespace BaixaRetorno {

namespace {

// Raw amounts within this distance of zero count as zero in every balance test below.
constexpr std::int64_t kMeioCentavo = 50;

QString brl(Money m) {
    return QStringLiteral("R$ ") + QString::fromStdString(m.formatBR());
}

}  // namespace

// The sum of the posted amounts; zero when nothing was posted.
Money Resultado_::total() const {
    Money t;
    for (const Lancamento& l : lancados) t += l.valor;
    return t;
}

// The bank name is trimmed and only the file name is kept, without its folder. The whole text is
// cut to 200 characters.
QString historico(const Contexto& c, const ItemRetorno& item) {
    return QStringLiteral("Baixa pelo retorno do %1, arquivo %2, nosso número %3")
        .arg(c.nomeBanco.trimmed(), QFileInfo(c.arquivo).fileName(), item.nossoNumeroCompleto)
        .left(200);
}

Resultado<Resultado_> executar(QVector<ItemRetorno>& itens, const RepositorioReceber& receber, const Contexto& c) {
    Resultado_ feito;
    Transacao transacao(receber.db());
    if (!transacao.started())
        return Falha{QStringLiteral("O banco de contas a receber não abriu a transação.\n%1").arg(transacao.error())};

    struct Decisao {
        int indice;
        SituacaoRetorno situacao;
        QString motivo;
        Money saldoNovo;
    };
    QVector<Decisao> decisoes;
    // Items whose ok flag is false are skipped and left untouched.
    for (int i = 0; i < itens.size(); ++i) {
        ItemRetorno& item = itens[i];
        if (!item.ok) continue;
        // A refusal is recorded twice: as a not-posted entry, and as a decision that keeps the
        // item's current balance.
        const auto recusar = [&](SituacaoRetorno s, const QString& motivo) {
            feito.naoBaixados.append({item.linha, item.idReceber, motivo});
            decisoes.append({i, s, motivo, item.saldo});
        };
        if (item.idReceber == 0) {
            recusar(item.situacao, QStringLiteral("Sem título a receber localizado: nada a baixar."));
            continue;
        }
        // The return key keeps an item from being settled twice by the same return.
        Resultado<bool> jaLancado = receber.existeBaixaDoRetorno(item.chaveRetorno);
        if (!jaLancado) return jaLancado.falha();
        if (*jaLancado) {
            recusar(SituacaoRetorno::JaBaixado, QStringLiteral("Já baixado por este retorno."));
            continue;
        }
        Resultado<std::optional<Money>> saldo = receber.saldoParaBaixa(item.idReceber);
        if (!saldo) return saldo.falha();
        if (!*saldo) {
            recusar(SituacaoRetorno::NaoLocalizado,
                    QStringLiteral("O título a receber %1 não existe mais.").arg(item.idReceber));
            continue;
        }
        const Money atual = **saldo;
        // Balance tests by raw value: -50 or less is SaldoNegativo, -49 to 49 is
        // PagoEmDuplicidade, and 50 or more is posted.
        if (atual.raw() <= -kMeioCentavo) {
            recusar(SituacaoRetorno::SaldoNegativo,
                    QStringLiteral("Saldo negativo (%1): não baixado.").arg(brl(atual)));
            continue;
        }
        if (atual.raw() < kMeioCentavo) {
            recusar(SituacaoRetorno::PagoEmDuplicidade,
                    QStringLiteral("Pago em duplicidade: %1 neste retorno, título já sem saldo. Devolva ou "
                                   "registre o valor.")
                        .arg(brl(item.valor)));
            continue;
        }
        NovaBaixa b;
        b.idReceber = item.idReceber;
        // The date comes from the settlement date, then the occurrence date, then the context's
        // today.
        b.data =
            item.dataBaixa.isValid() ? item.dataBaixa : (item.dataOcorrencia.isValid() ? item.dataOcorrencia : c.hoje);
        // Never more than the balance. For example, a 100,00 balance with 120,00 paid posts 100,00
        // and leaves 0.
        b.valor = std::min(item.valorBaixa, atual);
        b.credito = item.valorCredito;
        b.juros = item.valorJuros.value_or(Money());
        b.despesas = item.despesaCobranca + item.valorDespesas.value_or(Money());
        b.desconto = item.valorDesconto;
        b.historico = historico(c, item);
        b.chaveRetorno = item.chaveRetorno;
        Money novo = atual - b.valor;
        // A leftover below the threshold is stored as an exact zero.
        if (novo.raw() < kMeioCentavo) novo = Money();
        if (Resultado<> gravado = receber.gravarBaixa(b, novo); !gravado) return gravado.falha();
        feito.lancados.append(
            {item.linha, item.idReceber, item.nossoNumeroCompleto, b.valor, atual, novo, b.data, b.historico});
        // A posted item is marked JaBaixado and carries its new balance.
        decisoes.append({i, SituacaoRetorno::JaBaixado, QStringLiteral("Baixado agora: %1.").arg(brl(b.valor)), novo});
    }
    if (Resultado<> gravado = transacao.commit(); !gravado)
        return Falha{
            QStringLiteral("A baixa não foi gravada (nada mudou no contas a receber).\n%1").arg(gravado.mensagem())};

    // Only after the commit do the rows change.
    for (const Decisao& d : decisoes) {
        ItemRetorno& item = itens[d.indice];
        // Every decided item loses its ok flag, so running again skips it.
        item.ok = false;
        item.situacao = d.situacao;
        item.motivo = d.motivo;
        item.saldo = d.saldoNovo;
        // The item counts as settled when its balance is within the threshold of zero, for refused
        // items as well as posted ones.
        item.baixado = std::abs(d.saldoNovo.raw()) < kMeioCentavo;
    }
    return feito;
}

}  // namespace BaixaRetorno
