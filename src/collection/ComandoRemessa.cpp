/*
 * Generates a remittance file from the command line. lerOpcoes checks the account, the period and
 * which date the period applies to. executar reads the account and lists the titles in Nova mode
 * for that period. It passes every listed title, with the account's Boleto.Ini settings, to
 * GeracaoRemessa and prints the path of the generated file. Failures and the engine's warnings go
 * to erro with their CR line breaks turned into newlines, and any failure returns Falhou.
 */
#include "collection/ComandoRemessa.h"

#include <QDir>
#include <QTextStream>

#include "collection/BoletoIni.h"
#include "collection/ContasCobranca.h"
#include "collection/GeracaoRemessa.h"
#include "data/TDTM.h"

namespace ComandoRemessa {

namespace {

Resultado<QDate> data(const QString& opcao, const QString& valor) {
    // Only the exact yyyy-MM-dd form parses. Another layout, or a day past the month's end, gives
    // an invalid date and a failure that names the option.
    const QDate d = QDate::fromString(valor, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return Falha{QStringLiteral("%1: \"%2\" não é uma data AAAA-MM-DD.").arg(opcao, valor)};
    return d;
}

// The engine's messages separate their lines with a lone CR.
QString paraTerminal(QString mensagem) {
    // CRLF is turned into a single LF first, so "a\r\nb\rc" becomes "a\nb\nc" and not a blank line
    // for each CRLF.
    return mensagem.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace

QString uso() {
    return QStringLiteral(
        "uso: cobrantex remessa --conta CODIGO --de AAAA-MM-DD --ate AAAA-MM-DD [--por vencimento|emissao] "
        "[--data PASTA]\n"
        "  Gera a remessa da conta de cobrança CODIGO (o código da conta no cadastro de bancos) com todos os\n"
        "  títulos ainda sem remessa cujo vencimento (ou emissão, com --por emissao) está no período, como\n"
        "  \"Visualizar\" e \"Gerar Remessa\" na tela Conciliação de Duplicatas. Imprime o caminho do arquivo.\n"
        "  Em qualquer falha imprime a mensagem, não altera nada e termina com status 1 (2: opções erradas).\n");
}

Resultado<Opcoes> lerOpcoes(const QStringList& argumentos) {
    Opcoes o;
    bool temConta = false;
    for (int i = 0; i < argumentos.size(); ++i) {
        QString opcao = argumentos[i];
        QString valor;
        // A "--name=value" word is split at its first '='. Any other word takes the next argument
        // as its value, so every option here needs one, and a lone last word fails.
        if (const int igual = opcao.indexOf(QLatin1Char('=')); opcao.startsWith(QLatin1String("--")) && igual > 0) {
            valor = opcao.mid(igual + 1);
            opcao = opcao.left(igual);
        } else if (i + 1 < argumentos.size()) {
            valor = argumentos[++i];
        } else {
            return Falha{QStringLiteral("%1: falta o valor.").arg(opcao)};
        }
        if (opcao == QLatin1String("--conta")) {
            bool ok = false;
            o.conta = valor.toInt(&ok);
            if (!ok || o.conta <= 0)
                return Falha{QStringLiteral("--conta: \"%1\" não é o código de uma conta.").arg(valor)};
            temConta = true;
        } else if (opcao == QLatin1String("--de") || opcao == QLatin1String("--ate")) {
            // One parser serves both ends of the period; the conditional assignment picks which
            // field receives the date.
            const Resultado<QDate> d = data(opcao, valor);
            if (!d) return d.falha();
            (opcao == QLatin1String("--de") ? o.de : o.ate) = *d;
        } else if (opcao == QLatin1String("--por")) {
            if (valor == QLatin1String("vencimento"))
                o.por = DataSelecao::Vencimento;
            else if (valor == QLatin1String("emissao"))
                o.por = DataSelecao::Emissao;
            else
                return Falha{QStringLiteral("--por: use vencimento ou emissao, não \"%1\".").arg(valor)};
        } else if (opcao != QLatin1String("--data")) {
            // "--data" is consumed with its value and ignored here; any other option name is
            // refused.
            return Falha{QStringLiteral("Opção desconhecida: %1").arg(opcao)};
        }
    }
    if (!temConta) return Falha{QStringLiteral("Informe a conta: --conta CODIGO.")};
    // QDate() is invalid until set, so a missing --de or --ate is caught here. Equal start and end
    // dates pass and give a one-day period.
    if (!o.de.isValid() || !o.ate.isValid()) return Falha{QStringLiteral("Informe o período: --de e --ate.")};
    if (o.ate < o.de) return Falha{QStringLiteral("O período termina (--ate) antes de começar (--de).")};
    return o;
}

int executar(const TDTM& dm, const Opcoes& opcoes, const boleto::Clock& relogio, QTextStream& saida,
             QTextStream& erro) {
    const auto falhou = [&erro](const QString& mensagem) {
        // Every failure path prints its message with normalised line breaks and returns Falhou.
        erro << paraTerminal(mensagem) << Qt::endl;
        return Falhou;
    };
    const Resultado<ContaCobranca> conta = ContasCobranca(dm).ler(opcoes.conta);
    if (!conta) return falhou(conta.mensagem());

    FiltroTitulos filtro;
    // Nova mode with the requested date kind and period, the same listing the screen's
    // "Visualizar" makes.
    filtro.modo = ModoRemessa::Nova;
    filtro.data = opcoes.por;
    filtro.de = opcoes.de;
    filtro.ate = opcoes.ate;
    Resultado<QVector<TituloRemessa>> titulos = SelecaoTitulos(dm).selecionar(filtro);
    if (!titulos) return falhou(titulos.mensagem());
    // An empty listing fails before the generator is called.
    if (titulos->isEmpty()) return falhou(QStringLiteral("Registros não localizado"));

    GeracaoRemessa::Pedido pedido;
    pedido.conta = opcoes.conta;
    // Every listed title goes into the request, as if all were marked on the screen.
    pedido.modo = ModoRemessa::Nova;
    pedido.titulos = *std::move(titulos);
    pedido.configuracao = BoletoIni(dm.dataFolder()).lerConta(*conta);
    const Resultado<GeracaoRemessa::RemessaGerada> gerada = GeracaoRemessa(dm, relogio).gerar(pedido);
    if (!gerada) return falhou(gerada.mensagem());
    // A warning still ends with Ok. Only the path goes to saida, so a script can read it on its
    // own.
    if (!gerada->aviso.isEmpty()) erro << paraTerminal(gerada->aviso) << Qt::endl;
    saida << QDir::toNativeSeparators(gerada->arquivo) << Qt::endl;
    return Ok;
}

}  // namespace ComandoRemessa
