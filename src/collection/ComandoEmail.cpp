/*
 * Sends the boletos of one remittance by e-mail from the command line. lerOpcoes turns the
 * arguments into an account code and a remittance number. executar then reads the account and
 * selects the remittance's titles. It builds a sending request from the account, internet and
 * e-mail settings and hands it to EnvioBoletosEmail, printing each log line to saida as it
 * arrives. A failure at any step goes to erro with status Falhou; otherwise a sent count and the
 * final status follow.
 */
#include "collection/ComandoEmail.h"

#include <QDir>
#include <QTextStream>

#include "collection/BoletoIni.h"
#include "collection/ContasCobranca.h"
#include "collection/EnvioBoletosEmail.h"
#include "collection/OpcoesComando.h"
#include "collection/SelecaoTitulos.h"
#include "data/TDTM.h"

namespace ComandoEmail {

namespace {

// Tabs and line breaks inside a column would break the line's columns.
QString coluna(QString texto) {
    // Each tab, LF or CR becomes a space, so a name like "A\tB" prints as "A B" and stays inside
    // its own column.
    for (QChar& c : texto)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) c = QLatin1Char(' ');
    return texto;
}

}  // namespace

QString uso() {
    return QStringLiteral(
        "uso: cobrantex email --conta CODIGO --remessa NUMERO [--data PASTA]\n"
        "  Envia por e-mail os boletos da remessa NUMERO da conta de cobrança CODIGO, uma mensagem por cliente\n"
        "  com os boletos dele num PDF, como \"Boletos por Email\" na tela Conciliação de Duplicatas, com o\n"
        "  servidor e as mensagens de Parametros, aba Internet. Imprime uma linha por cliente: Cliente, Email,\n"
        "  Titulos, Status e Arquivo separados por tabulação. Status 0: todos enviados; 3: algum cliente não\n"
        "  recebeu (a linha diz por quê); 1: nada foi enviado; 2: opções erradas.\n");
}

Resultado<Opcoes> lerOpcoes(const QStringList& argumentos) {
    Opcoes o;
    const Resultado<QVector<OpcaoComando>> lidas = LerOpcoesComando(argumentos);
    if (!lidas) return lidas.falha();
    // The option and value pairs come from LerOpcoesComando; a repeated option keeps its last
    // value, and "--data" is accepted but not used here.
    for (const auto& [opcao, valor] : *lidas) {
        bool ok = false;
        if (opcao == QLatin1String("--conta")) {
            o.conta = valor.toInt(&ok);
            // Zero, negative or non-numeric codes are refused, so a conta still at 0 after the
            // loop can only mean the option was missing.
            if (!ok || o.conta <= 0)
                return Falha{QStringLiteral("--conta: \"%1\" não é o código de uma conta.").arg(valor)};
        } else if (opcao == QLatin1String("--remessa")) {
            o.remessa = valor.toLongLong(&ok);
            if (!ok || o.remessa <= 0)
                return Falha{QStringLiteral("--remessa: \"%1\" não é o número de uma remessa.").arg(valor)};
        } else if (opcao != QLatin1String("--data")) {
            return Falha{QStringLiteral("Opção desconhecida: %1").arg(opcao)};
        }
    }
    if (o.conta == 0) return Falha{QStringLiteral("Informe a conta: --conta CODIGO.")};
    if (o.remessa == 0) return Falha{QStringLiteral("Informe a remessa: --remessa NUMERO.")};
    return o;
}

int executar(const TDTM& dm, const Opcoes& opcoes, const boleto::Clock& relogio, QTextStream& saida,
             QTextStream& erro) {
    const auto falhou = [&erro](const QString& mensagem) {
        erro << mensagem << Qt::endl;
        return Falhou;
    };
    const Resultado<ContaCobranca> conta = ContasCobranca(dm).ler(opcoes.conta);
    if (!conta) return falhou(conta.mensagem());

    FiltroTitulos filtro;
    // Lists in Consulta mode by remittance with a very wide period; the remittance number is what
    // this command narrows the list by.
    filtro.modo = ModoRemessa::Consulta;
    filtro.data = DataSelecao::Remessa;
    filtro.de = QDate(1900, 1, 1);
    filtro.ate = QDate(9999, 12, 30);
    filtro.numeroRemessa = opcoes.remessa;
    Resultado<QVector<TituloRemessa>> titulos = SelecaoTitulos(dm).selecionar(filtro);
    if (!titulos) return falhou(titulos.mensagem());
    // An empty remittance ends with status Falhou instead of printing an empty log.
    if (titulos->isEmpty()) return falhou(QStringLiteral("A remessa %1 não tem títulos.").arg(opcoes.remessa));

    const BoletoIni ini(dm.dataFolder());
    EnvioBoletosEmail::Pedido pedido;
    pedido.conta = opcoes.conta;
    // The title list is moved into the request, and titulos is not read again afterwards.
    pedido.titulos = *std::move(titulos);
    pedido.configuracao = ini.lerConta(*conta);
    pedido.internet = ini.lerInternet();
    // The e-mail settings are read from the internet section loaded just above, so lerInternet has
    // to run first.
    pedido.email = ConfiguracaoEmail::ler(dm.dataFolder(), pedido.internet);

    // The header goes out before any sending starts, so even a run that fails later leaves it on
    // saida.
    saida << "Cliente\tEmail\tTitulos\tStatus\tArquivo" << Qt::endl;
    // Called by the sender for each log line; the two int arguments are ignored here.
    const auto linha = [&saida](const LinhaEnvioEmail& l, int, int) {
        saida << coluna(l.nomeCliente) << '\t' << coluna(l.email) << '\t' << l.titulos << '\t' << coluna(l.status)
              << '\t' << QDir::toNativeSeparators(l.arquivo) << Qt::endl;
    };
    const Resultado<QVector<LinhaEnvioEmail>> log = EnvioBoletosEmail(dm, relogio).enviar(pedido, linha);
    if (!log) return falhou(log.mensagem());
    // With 4 lines of which 3 were sent, erro shows "3 de 4" and the status is AlgunsNaoEnviados
    // (3). When every line was sent, or there are no lines at all, the status is Ok.
    const auto enviados = std::count_if(log->begin(), log->end(), [](const LinhaEnvioEmail& l) { return l.enviado(); });
    erro << QStringLiteral("%1 de %2 clientes receberam os boletos.").arg(enviados).arg(log->size()) << Qt::endl;
    return enviados == log->size() ? Ok : AlgunsNaoEnviados;
}

}  // namespace ComandoEmail
