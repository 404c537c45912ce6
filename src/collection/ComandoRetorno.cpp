/*
 * Imports a bank return file from the command line, and can also create a sample receivables
 * database. executar reads the account, works out the receivables database from Cobrantex.ini or
 * the command line, and parses the return file. It then opens a named connection and reconciles
 * each title with the receivables through ConciliacaoRetorno. With --executar and no account
 * divergences, it also writes the settlements through BaixaRetorno. The result, including every
 * reconciled row as built by itemRetornoJson, is printed as one indented JSON object on saida,
 * while messages go to erro. criarExemplo creates the sample SQLite database and prints the
 * settings that point to it.
 */
#include "collection/ComandoRetorno.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include "collection/BoletoIni.h"
#include "collection/ConciliacaoRetorno.h"
#include "collection/ContasCobranca.h"
#include "collection/RepositorioReceber.h"
#include "data/DatabaseConnection.h"
#include "data/IniFile.h"
#include "data/SecretBox.h"
#include "data/TDTM.h"

using boleto::Money;

namespace {

QJsonValue valor(Money m) {
    // Amounts are rounded by roundAbnt2 and written with two decimals as strings, so the JSON
    // keeps the exact decimal text rather than a floating-point number.
    return QString::fromStdString(m.roundAbnt2().toDecimalString(2));
}

QJsonValue data(const QDate& d) {
    // An invalid date becomes JSON null rather than an empty string.
    return d.isValid() ? QJsonValue(d.toString(Qt::ISODate)) : QJsonValue();
}

QString nomeSituacao(SituacaoRetorno s) {
    // Gives the fixed lowercase names used in the "Situacao" field; the empty return after the
    // switch covers values outside the listed cases.
    switch (s) {
        case SituacaoRetorno::Liquidar:
            return QStringLiteral("liquidar");
        case SituacaoRetorno::NaoLocalizado:
            return QStringLiteral("nao-localizado");
        case SituacaoRetorno::Ambiguo:
            return QStringLiteral("ambiguo");
        case SituacaoRetorno::OcorrenciaNaoLiquida:
            return QStringLiteral("nao-liquidacao");
        case SituacaoRetorno::OcorrenciaDesconhecida:
            return QStringLiteral("ocorrencia-desconhecida");
        case SituacaoRetorno::SemSaldo:
            return QStringLiteral("sem-saldo");
        case SituacaoRetorno::SaldoNegativo:
            return QStringLiteral("saldo-negativo");
        case SituacaoRetorno::PagoEmDuplicidade:
            return QStringLiteral("pago-em-duplicidade");
        case SituacaoRetorno::JaBaixado:
            return QStringLiteral("ja-baixado");
        case SituacaoRetorno::ContaDiferente:
            return QStringLiteral("conta-diferente");
    }
    return {};
}

QString paraTerminal(QString mensagem) {
    // CRLF becomes a single LF before lone CRs are replaced, as in the remittance command.
    return mensagem.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

Resultado<DestinoReceber> destinoReceber(const TDTM& dm, const QString& conexao, const QString& idEmpresa,
                                         const QString& idFilial) {
    const IniFile ini(dm.settingsPath());
    DestinoReceber d;
    // With no connection text, the [Receber] section of the settings file is used, with its
    // password read through SecretBox. A password that cannot be read fails with a message asking
    // for it to be typed again.
    if (conexao.isEmpty()) {
        d.configuracao = DatabaseSettings::readReceber(ini, SecretBox());
        if (d.configuracao.passwordUnreadable)
            return Falha{
                QStringLiteral("A senha do banco de contas a receber (Cobrantex.ini, [Receber]) foi gravada "
                               "em outro computador: digite-a de novo nas configurações.")};
    } else {
        Resultado<DatabaseSettings> lida = ConexaoReceber::interpretar(conexao);
        if (!lida) return lida.falha();
        d.configuracao = *lida;
    }
    const ReceberIds ids = ReceberIds::read(ini);
    // Company and branch fall back to the settings file independently, so giving only --empresa
    // keeps the file's branch.
    Resultado<ConexaoReceber::Empresa> e = ConexaoReceber::empresa(idEmpresa.isEmpty() ? ids.idEmpresa : idEmpresa,
                                                                   idFilial.isEmpty() ? ids.idFilial : idFilial);
    if (!e) return e.falha();
    d.empresa = *e;
    return d;
}

// Field names follow the return list's columns. ValorDespesas and ValorJuros print as null when
// the row has none.
QJsonObject itemRetornoJson(const ItemRetorno& r) {
    QJsonObject o{
        {QStringLiteral("Linha"), r.linha},
        {QStringLiteral("ok"), r.ok},
        {QStringLiteral("Baixado"), r.baixado},
        {QStringLiteral("Cliente"), r.cliente},
        {QStringLiteral("NomeCliente"), r.nomeCliente},
        {QStringLiteral("Documento"), r.documento},
        {QStringLiteral("SeuNumero"), r.seuNumero},
        {QStringLiteral("Valor"), valor(r.valor)},
        {QStringLiteral("DataVecto"), data(r.dataVecto)},
        {QStringLiteral("DataEmi"), data(r.dataEmi)},
        {QStringLiteral("DataBaixa"), data(r.dataBaixa)},
        {QStringLiteral("DataOcorrencia"), data(r.dataOcorrencia)},
        {QStringLiteral("NossoNumero"), r.nossoNumero},
        {QStringLiteral("Comando"), r.comando},
        {QStringLiteral("DescricaoOcorrencia"), r.descricaoOcorrencia},
        {QStringLiteral("MotivoRejeicao"), r.motivoRejeicao},
        {QStringLiteral("ValorCredito"), valor(r.valorCredito)},
        {QStringLiteral("DespesaCobranca"), valor(r.despesaCobranca)},
        {QStringLiteral("ValorDespesas"), r.valorDespesas ? valor(*r.valorDespesas) : QJsonValue()},
        {QStringLiteral("ValorJuros"), r.valorJuros ? valor(*r.valorJuros) : QJsonValue()},
        {QStringLiteral("Situacao"), nomeSituacao(r.situacao)},
        {QStringLiteral("Motivo"), r.textoSituacao()},
    };
    // Saldo appears only for rows matched to a receivable, which are the ones whose idReceber is
    // non-zero.
    if (r.idReceber != 0) o.insert(QStringLiteral("Saldo"), valor(r.saldo));
    // ValorAnterior and DataAnterior always come as a pair, and only when an earlier settlement is
    // known for the row.
    if (r.valorAnterior) {
        o.insert(QStringLiteral("ValorAnterior"), valor(*r.valorAnterior));
        o.insert(QStringLiteral("DataAnterior"), data(r.dataAnterior));
    }
    return o;
}

namespace ComandoRetorno {

QString uso() {
    return QStringLiteral(
        "uso: cobrantex retorno --conta CODIGO ARQUIVO [--receber CONEXAO] [--empresa N --filial N] [--executar] "
        "[--data PASTA]\n"
        "  Lê o arquivo de retorno da conta de cobrança CODIGO e localiza cada título no banco de contas a\n"
        "  receber, como \"Iniciar importação\" na tela Conciliação de Duplicatas; imprime a lista em JSON\n"
        "  (\"ok\": marcado para baixa; \"Motivo\": por que não). Com --executar, baixa os títulos marcados e\n"
        "  imprime as baixas gravadas. CONEXAO: sqlite:ARQUIVO, postgresql://usuario@servidor:porta/banco\n"
        "  (senha em PGPASSWORD) ou odbc:DSN; sem ela vale a seção [Receber] do Cobrantex.ini.\n"
        "  Um arquivo de outra conta não marca nada (\"divergencias\") e com --executar termina com status 1.\n"
        "uso: cobrantex receber-exemplo ARQUIVO\n"
        "  Cria um banco SQLite de contas a receber de exemplo (careceber, clientes, careceberbaixa).\n");
}

Resultado<Opcoes> lerOpcoes(const QStringList& argumentos) {
    Opcoes o;
    for (int i = 0; i < argumentos.size(); ++i) {
        QString opcao = argumentos[i];
        // Any word not starting with "--" is the return file; a second such word is an error.
        if (!opcao.startsWith(QLatin1String("--"))) {
            if (!o.arquivo.isEmpty()) return Falha{QStringLiteral("Informe um só arquivo de retorno.")};
            o.arquivo = opcao;
            continue;
        }
        // --executar is the only option that takes no value.
        if (opcao == QLatin1String("--executar")) {
            o.executar = true;
            continue;
        }
        QString valorOpcao;
        // A "--name=value" word is split at its first '='; otherwise the next argument is the
        // value, and a missing one fails.
        if (const int igual = opcao.indexOf(QLatin1Char('=')); igual > 0) {
            valorOpcao = opcao.mid(igual + 1);
            opcao = opcao.left(igual);
        } else if (i + 1 < argumentos.size()) {
            valorOpcao = argumentos[++i];
        } else {
            return Falha{QStringLiteral("%1: falta o valor.").arg(opcao)};
        }
        if (opcao == QLatin1String("--conta")) {
            bool ok = false;
            o.conta = valorOpcao.toInt(&ok);
            if (!ok || o.conta <= 0)
                return Falha{QStringLiteral("--conta: \"%1\" não é o código de uma conta.").arg(valorOpcao)};
        } else if (opcao == QLatin1String("--receber")) {
            o.receber = valorOpcao;
        } else if (opcao == QLatin1String("--empresa")) {
            o.empresa = valorOpcao;
        } else if (opcao == QLatin1String("--filial")) {
            o.filial = valorOpcao;
        } else if (opcao != QLatin1String("--data")) {
            // "--data" is consumed with its value and left unused here; any other option name is
            // refused.
            return Falha{QStringLiteral("Opção desconhecida: %1").arg(opcao)};
        }
    }
    // Account and file are required. receber, empresa and filial may stay empty and then come from
    // the settings.
    if (o.conta == 0) return Falha{QStringLiteral("Informe a conta: --conta CODIGO.")};
    if (o.arquivo.isEmpty()) return Falha{QStringLiteral("Informe o arquivo de retorno.")};
    return o;
}

int executar(const TDTM& dm, const Opcoes& opcoes, QTextStream& saida, QTextStream& erro) {
    const auto falhou = [&erro](const QString& mensagem) {
        erro << paraTerminal(mensagem) << Qt::endl;
        return Falhou;
    };
    // The account, the destination and the return file are all checked before any database
    // connection opens, so bad input fails without touching the receivables.
    const Resultado<ContaCobranca> conta = ContasCobranca(dm).ler(opcoes.conta);
    if (!conta) return falhou(conta.mensagem());
    const Resultado<DestinoReceber> destino = destinoReceber(dm, opcoes.receber, opcoes.empresa, opcoes.filial);
    if (!destino) return falhou(destino.mensagem());

    ConciliacaoRetorno::Pedido pedido;
    pedido.conta = *conta;
    // The company's CNPJ/CPF is compared with the file's beneficiary and also sets the person type
    // when the file is read.
    pedido.cnpjEmpresa = dm.qyParametros().cnpj_empresa;
    pedido.configuracao = BoletoIni(dm.dataFolder()).lerConta(*conta);
    pedido.arquivo = opcoes.arquivo;
    Resultado<ConciliacaoRetorno::ArquivoLido> lido = ConciliacaoRetorno::ler(pedido);
    if (!lido) return falhou(lido.mensagem());

    const QString nomeConexao = QStringLiteral("receber-comando");
    // Closes the named connection on every return below. Because it is declared before db and
    // receber, it is destroyed after them, so no handle on that connection is still alive when it
    // closes.
    struct Fecha {
        QString nome;
        ~Fecha() { DatabaseConnection::close(nome); }
    } fecha{nomeConexao};
    Resultado<QSqlDatabase> db = ConexaoReceber::abrir(destino->configuracao, nomeConexao);
    if (!db) return falhou(db.mensagem());
    const RepositorioReceber receber(*db, destino->empresa);
    ConciliacaoRetorno::Opcoes o;
    // A buscaBaixa of 0 matches by Seu Número, and any other value matches by the tail of the
    // nosso número; the choice is echoed in the JSON as "busca".
    o.porSeuNumero = pedido.configuracao.buscaBaixa == 0;
    // With divergences, the rows are still listed but none is marked for settlement.
    o.contaConfere = lido->divergencias.isEmpty();
    Resultado<QVector<ItemRetorno>> itens = ConciliacaoRetorno::conciliar(*lido, receber, o);
    if (!itens) return falhou(itens.mensagem());

    QJsonObject resultado{
        {QStringLiteral("arquivo"), QDir::toNativeSeparators(lido->arquivo)},
        {QStringLiteral("banco"), lido->numeroBanco},
        {QStringLiteral("nomeBanco"), lido->nomeBanco},
        {QStringLiteral("conta"), conta->codigo},
        {QStringLiteral("busca"), o.porSeuNumero ? QStringLiteral("seu-numero") : QStringLiteral("nosso-numero")},
        {QStringLiteral("divergencias"), QJsonArray::fromStringList(lido->divergencias)},
    };
    int status = Ok;
    if (opcoes.executar) {
        // A file from another account writes nothing: the message goes to erro, the status becomes
        // Falhou, and the JSON list is still printed.
        if (!lido->divergencias.isEmpty()) {
            erro << "O arquivo não é da conta escolhida; nada foi baixado:\n"
                 << lido->divergencias.join(QLatin1Char('\n')) << Qt::endl;
            status = Falhou;
        } else {
            // The settlements record the bank name, the file path and today's system date.
            const BaixaRetorno::Contexto contexto{lido->nomeBanco, lido->arquivo, QDate::currentDate()};
            Resultado<BaixaRetorno::Resultado_> feito = BaixaRetorno::executar(*itens, receber, contexto);
            // A failure while settling returns before any JSON is printed.
            if (!feito) return falhou(feito.mensagem());
            // Written entries and refused ones are listed separately, and totalBaixado comes from
            // feito->total().
            QJsonArray baixas;
            for (const BaixaRetorno::Lancamento& l : feito->lancados)
                baixas.append(QJsonObject{{QStringLiteral("Linha"), l.linha},
                                          {QStringLiteral("idreceber"), l.idReceber},
                                          {QStringLiteral("NossoNumero"), l.nossoNumero},
                                          {QStringLiteral("dtbaixa"), data(l.data)},
                                          {QStringLiteral("vlbaixa"), valor(l.valor)},
                                          {QStringLiteral("saldoAnterior"), valor(l.saldoAnterior)},
                                          {QStringLiteral("vlsaldo"), valor(l.saldoNovo)},
                                          {QStringLiteral("historico"), l.historico}});
            QJsonArray recusadas;
            for (const BaixaRetorno::NaoBaixado& n : feito->naoBaixados)
                recusadas.append(QJsonObject{{QStringLiteral("Linha"), n.linha},
                                             {QStringLiteral("idreceber"), n.idReceber},
                                             {QStringLiteral("Motivo"), n.motivo}});
            resultado.insert(QStringLiteral("baixas"), baixas);
            resultado.insert(QStringLiteral("naoBaixados"), recusadas);
            resultado.insert(QStringLiteral("totalBaixado"), valor(feito->total()));
        }
    }
    QJsonArray titulos;
    for (const ItemRetorno& r : *itens) titulos.append(itemRetornoJson(r));
    // QJsonObject keeps its keys sorted, so the printed field order is alphabetical whatever the
    // insertion order.
    resultado.insert(QStringLiteral("titulos"), titulos);
    // The flush pushes the buffered JSON out before the status is returned to the caller.
    saida << QString::fromUtf8(QJsonDocument(resultado).toJson(QJsonDocument::Indented));
    saida.flush();
    return status;
}

int criarExemplo(const QStringList& argumentos, QTextStream& saida, QTextStream& erro) {
    // Exactly one argument is accepted, and it must not look like an option; otherwise the usage
    // goes to erro with UsoIncorreto.
    if (argumentos.size() != 1 || argumentos[0].startsWith(QLatin1String("--"))) {
        erro << "Informe o arquivo a criar.\n\n" << uso();
        erro.flush();
        return UsoIncorreto;
    }
    // A relative path is resolved against the current directory and cleaned, so the printed
    // settings hold an absolute path.
    const QString arquivo = QDir::cleanPath(QDir::current().absoluteFilePath(argumentos[0]));
    if (Resultado<> feito = TabelasReceber::criarExemplo(arquivo); !feito) {
        erro << feito.mensagem() << Qt::endl;
        return Falhou;
    }
    // Prints both ways to use the new file: a [Receber] section with company and branch 1, or a
    // --receber sqlite: connection on the command line.
    saida << "Banco de contas a receber de exemplo criado: " << QDir::toNativeSeparators(arquivo) << "\n"
          << "Para usá-lo, ponha no Cobrantex.ini:\n"
          << "[Receber]\nDriver=QSQLITE\nBanco=" << QDir::toNativeSeparators(arquivo) << "\nIdEmpresa=1\nIdFilial=1\n"
          << "ou chame: cobrantex retorno --conta CODIGO ARQUIVO --receber sqlite:" << QDir::toNativeSeparators(arquivo)
          << Qt::endl;
    return Ok;
}

}  // namespace ComandoRetorno
