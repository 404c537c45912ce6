/*
 * Reads a bank return file through the boleto engine and matches each of its titles with the
 * receivables database. ler checks the request, configures the engine for the account's bank and
 * layout, and parses the file. It also lists where the file's bank, agency, account and
 * beneficiary differ from the chosen account. conciliar then builds one ItemRetorno per title and
 * looks up the receivables in bulk, by Seu Número or by the nosso número's tail. It loads their
 * recorded settlements and decides, row by row, whether the title is marked for settlement or why
 * not, and ItemRetorno::textoSituacao turns that decision into the text shown.
 */
#include "collection/ConciliacaoRetorno.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <exception>

#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/Texto.h"
#include "collection/MontagemBoletos.h"
#include "collection/OcorrenciasLiquidacao.h"
#include "collection/RepositorioReceber.h"
#include "data/DateBridge.h"

using namespace boleto;

namespace ConciliacaoRetorno {

namespace {

// A balance within half a centavo of zero is zero (the outside database may
// keep amounts as floating point).
constexpr std::int64_t kMeioCentavo = 50;

// Keeps only the digit characters, in their original order.
QString digitos(const QString& texto) {
    QString d;
    for (const QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// Digits without leading zeros: "0057" and "57" are the same agency.
QString numero(const QString& texto) {
    // Leading zeros are dropped down to one digit, and a lone "0" becomes empty. So "0057" gives
    // "57", while "000" or "" give an empty string, which callers treat as absent.
    QString d = digitos(texto);
    while (d.size() > 1 && d.startsWith(QLatin1Char('0'))) d.remove(0, 1);
    return d == QLatin1String("0") ? QString() : d;
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QString brl(Money m) {
    return QStringLiteral("R$ ") + QString::fromStdString(m.formatBR());
}

// The common fields of a row, from the engine's title.
ItemRetorno linhaDoTitulo(const TTitulo& t, int linha) {
    ItemRetorno r;
    r.linha = linha;
    r.documento = q(t.NumeroDocumento()).left(10);
    r.dataVecto = DateBridge::toQDate(t.Vencimento());
    r.dataEmi = DateBridge::toQDate(t.DataDocumento());
    r.valor = t.ValorDocumento();
    r.despesaCobranca = t.ValorDespesaCobranca();
    // The net credit is the face value minus the collection fee, rebate, discount and other
    // expenses, plus interest and other credits. For example, 100 - 2 - 0 - 5 + 3 + 0 - 1 gives
    // 95.
    r.valorCredito = t.ValorDocumento() - t.ValorDespesaCobranca() - t.ValorAbatimento() - t.ValorDesconto() +
                     t.ValorMoraJuros() + t.ValorOutrosCreditos() - t.ValorOutrasDespesas();
    r.valorDesconto = t.ValorAbatimento() + t.ValorDesconto();
    r.nossoNumeroCompleto = q(t.NossoNumero()).trimmed();
    // The short nosso número keeps its last 10 characters; the full, trimmed one goes into the
    // line key.
    r.nossoNumero = q(t.NossoNumero()).right(10);
    r.comando = q(t.OcorrenciaOriginal().CodigoBanco());
    r.descricaoOcorrencia = q(t.OcorrenciaOriginal().Descricao()).left(150);
    r.dataOcorrencia = DateBridge::toQDate(t.DataOcorrencia());
    r.dataBaixa = DateBridge::toQDate(t.DataBaixa());
    // Without a settlement date, the credit date is used instead.
    if (!r.dataBaixa.isValid()) r.dataBaixa = DateBridge::toQDate(t.DataCredito());
    QStringList motivos;
    for (const std::string& m : t.MotivoRejeicaoComando()) motivos << q(m);
    // Only the first three characters of the joined reasons are kept, trimmed.
    r.motivoRejeicao = motivos.join(QStringLiteral("\r\n")).left(3).trimmed();

    const TTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    const bool catalogada = t.OcorrenciaOriginal().Catalogada();
    // A row counts as a settlement only for a catalogued occurrence of a full or partial
    // settlement type.
    r.liquidacao = catalogada && (OcorrenciasLiquidacao::liquidacao(tipo) || OcorrenciasLiquidacao::parcial(tipo));
    // A partial payment lowers the balance by what was paid, without the
    // interest; a settlement by the face value the bank reports settled.
    r.valorBaixa = r.valor;
    // For example, a partial payment of 60 with 5 of interest settles 55, and 3 received against 5
    // of interest settles 0, never a negative amount. Any other case, including a partial payment
    // with nothing received, uses the face value.
    if (catalogada && OcorrenciasLiquidacao::parcial(tipo) && t.ValorRecebido() > Money())
        r.valorBaixa = std::max(Money(), t.ValorRecebido() - t.ValorMoraJuros());
    return r;
}

QString chaveDaLinha(const ArquivoLido& lido, const ItemRetorno& r) {
    // Builds the line key from bank, agency and account without leading zeros, the full nosso
    // número, the occurrence code, the occurrence day as yyyyMMdd and the raw value. These are
    // joined by '|' and cut to 76 characters, and conciliar compares the result with the key
    // stored on earlier settlements.
    const TCedente& c = lido.motor->Cedente();
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(lido.numeroBanco)
        .arg(numero(q(c.Agencia())), numero(q(c.Conta())), r.nossoNumeroCompleto, r.comando,
             r.dataOcorrencia.isValid() ? r.dataOcorrencia.toString(QStringLiteral("yyyyMMdd")) : QString())
        .arg(r.valor.raw())
        .left(76);
}

void naoLocalizado(ItemRetorno& r, const TTitulo& t, const QString& motivo) {
    // Resets the row to an unmatched one showing the file's own Seu Número; the motivo says which
    // lookup failed.
    r.ok = false;
    r.cliente = 0;
    r.nomeCliente = QStringLiteral("Não Localizado o Sacado");
    r.seuNumero = q(t.SeuNumero()).left(40);
    r.baixado = false;
    r.situacao = SituacaoRetorno::NaoLocalizado;
    r.motivo = motivo;
}

}  // namespace

std::optional<qint64> chaveSeuNumero(const QString& seuNumero) {
    // Only the first 10 characters count, trimmed, and they must parse as a positive integer. So
    // "0000000123" gives 123, while "ABC", "0" or a blank give no key.
    const QString t = seuNumero.left(10).trimmed();
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    if (!ok || n <= 0) return std::nullopt;
    return n;
}

QString chaveNossoNumero(const QString& nossoNumero, int numeroBanco) {
    // Bank 104 keys on the last 11 characters; every other bank keys on the last 10.
    return nossoNumero.right(numeroBanco == 104 ? 11 : 10).trimmed();
}

QStringList conferirConta(const TBoleto& lido, const ContaCobranca& conta, const QString& cnpjEmpresa) {
    QStringList d;
    // Compares the bank numbers; the message quotes the account's cod_banco.
    if (lido.Banco().Numero() != conta.numeroBanco())
        d << QStringLiteral("O arquivo é do banco %1; a conta escolhida é do banco %2.")
                 .arg(lido.Banco().Numero())
                 .arg(conta.cod_banco);
    const TCedente& c = lido.Cedente();
    const auto comparar = [&d](const QString& doArquivo, const QString& daConta, const QString& campo) {
        const QString a = numero(doArquivo);
        // A field the file leaves blank or all zeros is skipped, so it never produces a
        // divergence.
        if (a.isEmpty()) return;
        // Both sides are compared as digits without leading zeros, so "0057" and "57" agree.
        if (a != numero(daConta))
            d << QStringLiteral("%1 do arquivo: %2; da conta escolhida: %3.")
                     .arg(campo, doArquivo.trimmed(),
                          daConta.trimmed().isEmpty() ? QStringLiteral("(vazio)") : daConta.trimmed());
    };
    comparar(q(c.Agencia()), conta.agencia, QStringLiteral("Agência"));
    comparar(q(c.Conta()), conta.conta, QStringLiteral("Conta"));
    comparar(q(c.CNPJCPF()), cnpjEmpresa, QStringLiteral("CNPJ/CPF do beneficiário"));
    return d;
}

Resultado<ArquivoLido> ler(const Pedido& p) {
    // Requires a chosen account, a non-blank path and an existing regular file, each failing with
    // its own message before the engine is touched.
    if (p.conta.codigo == 0) return Falha{QStringLiteral("Selecionar o Banco e Convênio")};
    if (p.arquivo.trimmed().isEmpty()) return Falha{QStringLiteral("Informe o arquivo de retorno.")};
    const QFileInfo info(p.arquivo);
    if (!info.isFile()) return Falha{QStringLiteral("Arquivo de retorno não encontrado: %1").arg(p.arquivo)};

    ArquivoLido lido;
    // The engine is shared, so copies of ArquivoLido all see the same parsed list that conciliar
    // reads later.
    lido.motor = std::make_shared<TBoleto>();
    TBoleto& motor = *lido.motor;
    if (Resultado<> banco = DefinirBanco(motor, p.conta.cod_banco); !banco) return banco.falha();
    try {
        // Paths are handed to the engine in the local file-system encoding.
        motor.setDirArqRetorno(QFile::encodeName(info.absolutePath()).toStdString());
        motor.setNomeArqRetorno(QFile::encodeName(info.absoluteFilePath()).toStdString());
        motor.setLayoutRemessa(p.configuracao.cnab400() ? c400 : c240);
        // Eleven digits in the company's CNPJ/CPF mark a natural person, since a CPF has eleven
        // digits; anything else is treated as a company.
        motor.Cedente().setTipoInscricao(digitos(p.cnpjEmpresa).size() == 11 ? pFisica : pJuridica);
        // The file's beneficiary is taken as read and compared with the
        // account here, so a mismatch can be shown and confirmed instead of
        // only refused.
        motor.setLeCedenteRetorno(true);
        motor.LerRetorno();
    } catch (const std::exception& e) {
        // Any exception the engine throws while reading becomes a failure carrying its message.
        return Falha{QString::fromStdString(e.what())};
    }
    lido.arquivo = info.absoluteFilePath();
    lido.nomeBanco = q(motor.Banco().Nome());
    lido.numeroBanco = motor.Banco().Numero();
    // Divergences do not make ler fail; they are returned so the caller can decide what to do with
    // them.
    lido.divergencias = conferirConta(motor, p.conta, p.cnpjEmpresa);
    return lido;
}

Resultado<QVector<ItemRetorno>> conciliar(const ArquivoLido& lido, const RepositorioReceber& receber,
                                          const Opcoes& opcoes, const Progresso& progresso) {
    const TListadeBoletos& lista = lido.motor->ListadeBoletos();
    const int total = lista.Count();
    // Counts as cancelled when a progress callback is given and returns false. It is asked with 0,
    // then before each row, then with the total.
    const auto cancelado = [&progresso, total](int feitos) { return progresso && !progresso(feitos, total); };
    const Falha cancelamento = Falha::cancelamento(QStringLiteral("Importação cancelada: a lista não foi montada."));

    QVector<ItemRetorno> itens;
    itens.reserve(total);
    QVector<qint64> idsProcurados;
    QStringList finaisProcurados;
    QSet<qint64> idsVistos;
    QSet<QString> finaisVistos;
    // The first pass creates one row per title, numbered from 1. It also collects the distinct
    // lookup keys in first-seen order, so each key is queried once.
    for (int i = 0; i < total; ++i) {
        const TTitulo& t = lista[i];
        itens.append(linhaDoTitulo(t, i + 1));
        if (opcoes.porSeuNumero) {
            if (const auto k = chaveSeuNumero(q(t.SeuNumero())); k && !idsVistos.contains(*k)) {
                idsVistos.insert(*k);
                idsProcurados.append(*k);
            }
        } else if (const QString k = chaveNossoNumero(q(t.NossoNumero()), lido.numeroBanco);
                   !k.isEmpty() && !finaisVistos.contains(k)) {
            finaisVistos.insert(k);
            finaisProcurados.append(k);
        }
    }
    if (cancelado(0)) return cancelamento;

    QHash<qint64, Recebivel> porId;
    QHash<QString, QVector<Recebivel>> porFinal;
    // Runs one query by receivable id, or one query per key length for the nosso número tails.
    if (opcoes.porSeuNumero) {
        Resultado<QHash<qint64, Recebivel>> achados = receber.porIdReceber(idsProcurados);
        if (!achados) return achados.falha();
        porId = *std::move(achados);
    } else {
        // Keys of one length only per pass (a short nosso número gives a
        // shorter tail).
        QHash<int, QStringList> porTamanho;
        // For example, the tails "12345" and "0000067890" go into separate queries, one for length
        // 5 and one for length 10.
        for (const QString& f : finaisProcurados) porTamanho[int(f.size())] << f;
        for (auto it = porTamanho.cbegin(); it != porTamanho.cend(); ++it) {
            Resultado<QHash<QString, QVector<Recebivel>>> achados = receber.porFinalNossoNumero(it.value());
            if (!achados) return achados.falha();
            // The results of each length group are merged into a single table keyed by tail.
            porFinal.insert(*achados);
        }
    }
    // Recorded settlements are fetched only for unambiguous matches: every id found, and each tail
    // with exactly one receivable.
    QVector<qint64> casados;
    for (const Recebivel& r : std::as_const(porId)) casados << r.idReceber;
    for (const QVector<Recebivel>& v : std::as_const(porFinal))
        if (v.size() == 1) casados << v.first().idReceber;
    Resultado<QHash<qint64, QVector<BaixaRegistrada>>> baixas = receber.baixas(casados);
    if (!baixas) return baixas.falha();

    QHash<QString, int> repeticoes;                  // the same return line twice in a file
    QHash<qint64, const ItemRetorno*> marcadoAntes;  // the first settlement of a receivable in this file
    // The second pass decides each row; the first rule that applies sets its situacao and motivo
    // and moves on to the next row.
    for (int i = 0; i < total; ++i) {
        if (cancelado(i)) return cancelamento;
        const TTitulo& t = lista[i];
        ItemRetorno& r = itens[i];
        r.chaveRetorno = chaveDaLinha(lido, r);
        // A line repeated in the file gets "#2", "#3" and so on, so each copy has its own key when
        // compared with earlier settlements.
        if (const int vez = ++repeticoes[r.chaveRetorno]; vez > 1) r.chaveRetorno += QStringLiteral("#%1").arg(vez);

        const Recebivel* achado = nullptr;
        if (opcoes.porSeuNumero) {
            const auto k = chaveSeuNumero(q(t.SeuNumero()));
            if (!k) {
                // A Seu Número that is not a positive number cannot be looked up.
                naoLocalizado(r, t,
                              QStringLiteral("Seu Número \"%1\" não é um número de título a receber.")
                                  .arg(q(t.SeuNumero()).trimmed()));
                continue;
            }
            const auto it = porId.constFind(*k);
            if (it == porId.cend()) {
                naoLocalizado(r, t, QStringLiteral("Nenhum título a receber %1.").arg(*k));
                continue;
            }
            achado = &it.value();
        } else {
            const QString k = chaveNossoNumero(q(t.NossoNumero()), lido.numeroBanco);
            const auto it = k.isEmpty() ? porFinal.cend() : porFinal.constFind(k);
            if (it == porFinal.cend()) {
                naoLocalizado(r, t,
                              k.isEmpty() ? QStringLiteral("O arquivo não traz o nosso número.")
                                          : QStringLiteral("Nenhum título a receber com o nosso número %1.").arg(k));
                continue;
            }
            if (it->size() > 1) {
                // More than one receivable ends with this tail, so the row lists their ids and is
                // left unmarked.
                naoLocalizado(r, t,
                              QStringLiteral("Ambíguo: %1 títulos a receber terminam com o nosso número %2 (%3).")
                                  .arg(it->size())
                                  .arg(k)
                                  .arg([&it] {
                                      QStringList ids;
                                      for (const Recebivel& x : *it) ids << QString::number(x.idReceber);
                                      return ids.join(QStringLiteral(", "));
                                  }()));
                r.nomeCliente = QStringLiteral("Ambíguo (%1)").arg(it->size());
                r.situacao = SituacaoRetorno::Ambiguo;
                continue;
            }
            achado = &it->first();
        }

        r.cliente = achado->idCliente;
        r.nomeCliente = achado->nomeCliente.left(50);
        // The Seu Número shown is the receivable's id, whichever lookup found it.
        r.seuNumero = QString::number(achado->idReceber);
        r.valorDespesas = t.ValorOutrasDespesas();
        r.valorJuros = t.ValorMoraJuros();
        r.idReceber = achado->idReceber;
        r.saldo = achado->saldo;
        // A stored balance whose raw value lies between -49 and 49 counts as zero, and the title
        // is shown as already settled.
        const bool saldoZero = std::abs(achado->saldo.raw()) < kMeioCentavo;
        r.baixado = saldoZero;

        // The checks run in this order: unknown occurrence, non-settlement occurrence, same line
        // already settled, negative balance, duplicate payment, partial payment, account mismatch.
        // Only a row that passes all of them is marked.
        const TOcorrencia& oc = t.OcorrenciaOriginal();
        if (!oc.Catalogada()) {
            r.situacao = SituacaoRetorno::OcorrenciaDesconhecida;
            r.motivo = QStringLiteral("Ocorrência desconhecida: o código %1 não consta da tabela do banco %2.")
                           .arg(r.comando)
                           .arg(lido.numeroBanco);
            continue;
        }
        if (!r.liquidacao) {
            r.situacao = SituacaoRetorno::OcorrenciaNaoLiquida;
            r.motivo = QStringLiteral("A ocorrência não é uma liquidação.");
            continue;
        }
        const QVector<BaixaRegistrada> anteriores = baixas->value(achado->idReceber);
        const auto mesmaLinha = std::find_if(anteriores.begin(), anteriores.end(), [&r](const BaixaRegistrada& b) {
            return b.chaveRetorno == r.chaveRetorno;
        });
        // An earlier settlement carrying this line's key means the same file was already imported,
        // so the row is not settled again.
        if (mesmaLinha != anteriores.end()) {
            r.situacao = SituacaoRetorno::JaBaixado;
            r.valorAnterior = mesmaLinha->valor;
            r.dataAnterior = mesmaLinha->data;
            r.motivo = QStringLiteral("Já baixado por este retorno em %1.")
                           .arg(mesmaLinha->data.toString(QStringLiteral("dd/MM/yyyy")));
            continue;
        }
        // A raw value of -50 or less counts as negative; -49 still counts as zero and falls
        // through to the duplicate check.
        if (achado->saldo.raw() <= -kMeioCentavo) {
            r.situacao = SituacaoRetorno::SaldoNegativo;
            r.motivo = QStringLiteral("O título a receber tem saldo negativo (%1): confira antes de baixar.")
                           .arg(brl(achado->saldo));
            continue;
        }
        // A zero balance, or an earlier row of this file already marked for the same receivable,
        // makes this a duplicate payment. The earlier row's value and date, or else the last
        // recorded settlement, are shown for comparison.
        if (const ItemRetorno* antes = marcadoAntes.value(achado->idReceber); saldoZero || antes) {
            r.situacao = SituacaoRetorno::PagoEmDuplicidade;
            if (antes) {
                r.valorAnterior = antes->valor;
                r.dataAnterior = antes->dataBaixa.isValid() ? antes->dataBaixa : antes->dataOcorrencia;
            } else if (!anteriores.isEmpty()) {
                r.valorAnterior = anteriores.last().valor;
                r.dataAnterior = anteriores.last().data;
            }
            r.motivo = r.textoSituacao();
            continue;
        }
        // Partial payments are never marked automatically; the text shows the amount that would be
        // settled.
        if (OcorrenciasLiquidacao::parcial(oc.Tipo())) {
            r.situacao = SituacaoRetorno::OcorrenciaNaoLiquida;
            r.motivo =
                QStringLiteral("Liquidação parcial: marque para baixar só o valor pago (%1).").arg(brl(r.valorBaixa));
            continue;
        }
        // When the file is from another account, the row is matched but left unmarked.
        if (!opcoes.contaConfere) {
            r.situacao = SituacaoRetorno::ContaDiferente;
            r.motivo = QStringLiteral("O arquivo não é da conta escolhida.");
            continue;
        }
        r.situacao = SituacaoRetorno::Liquidar;
        r.ok = true;
        // itens is not appended to during this pass, so the pointer kept for later rows of the
        // same receivable stays valid.
        marcadoAntes.insert(achado->idReceber, &r);
    }
    // A final callback with the total lets the caller cancel even after the last row.
    if (cancelado(total)) return cancelamento;
    return itens;
}

}  // namespace ConciliacaoRetorno

QString ItemRetorno::textoSituacao() const {
    const auto brl = [](Money m) { return QStringLiteral("R$ ") + QString::fromStdString(m.formatBR()); };
    switch (situacao) {
        case SituacaoRetorno::Liquidar:
            // The amount shown is capped by the balance, so 100 paid against a balance of 40 reads
            // as a settlement of 40.
            return QStringLiteral("Liquidação: baixa de %1").arg(brl(std::min(valorBaixa, saldo)));
        case SituacaoRetorno::PagoEmDuplicidade: {
            // Names the earlier payment when one is known, or else says the title had no balance
            // left, and asks for the value to be returned or registered.
            QString t = QStringLiteral("Pago em duplicidade: %1 neste retorno").arg(brl(valor));
            if (valorAnterior)
                t += QStringLiteral(", %1 baixados em %2")
                         .arg(brl(*valorAnterior), dataAnterior.isValid()
                                                       ? dataAnterior.toString(QStringLiteral("dd/MM/yyyy"))
                                                       : QStringLiteral("data não informada"));
            else
                t += QStringLiteral(", título já sem saldo");
            return t + QStringLiteral(". Devolva ou registre o valor.");
        }
        default:
            // Every other situation shows the motivo set during reconciliation.
            return motivo;
    }
}
