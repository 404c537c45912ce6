#include "shell/SemJanela.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <functional>

#include "boleto/Date.h"
#include "collection/ComandoRemessa.h"
#include "collection/ComandoRetorno.h"
#include "data/DataFolder.h"
#include "data/TDTM.h"

namespace {

QString ajuda() {
    return QStringLiteral(
               "Cobrantex %1: títulos, remessas e boletos de cobrança.\n"
               "\n"
               "uso: cobrantex [--data PASTA]             abre o programa\n"
               "     cobrantex remessa OPÇÕES [--data PASTA]   gera uma remessa sem abrir janelas\n"
               "     cobrantex retorno OPÇÕES [--data PASTA]   importa um retorno e baixa os títulos\n"
               "     cobrantex receber-exemplo ARQUIVO         cria um banco de contas a receber de exemplo\n"
               "     cobrantex --help | --version\n"
               "\n"
               "  --data PASTA   a pasta de dados (banco, Cobrantex.ini, Boleto.Ini, remessas); sem ela, a\n"
               "                 variável COBRANTEX_DATA, a pasta do programa (instalação portátil) ou a pasta\n"
               "                 de dados do usuário.\n"
               "\n")
               .arg(QStringLiteral(COBRANTEX_VERSAO)) +
           ComandoRemessa::uso() + ComandoRetorno::uso();
}

// The subcommand's position: the first argument that is not "--data" and
// its folder.
int posicaoDoComando(const QStringList& argumentos) {
    for (int i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QLatin1String(DataFolder::kOption)) {
            ++i;
            continue;
        }
        if (a.startsWith(QLatin1String(DataFolder::kOption) + QLatin1Char('='))) continue;
        return i;
    }
    return -1;
}

// The subcommand's options; "--data" may also come before the subcommand.
QStringList opcoesDoComando(const QStringList& argumentos, int posicao) {
    QStringList opcoes = argumentos.mid(posicao + 1);
    for (int i = 1; i < posicao; ++i) opcoes << argumentos[i];
    return opcoes;
}

// Runs `comando` on the data folder's database.
int comDados(const QStringList& argumentos, QTextStream& erro, const std::function<int(const TDTM&)>& comando) {
    const Resultado<DataFolder::Resolution> pasta = DataFolder::resolve(DataFolder::systemInputs(argumentos));
    if (!pasta) {
        erro << pasta.mensagem() << Qt::endl;
        return ComandoRemessa::Falhou;
    }
    DataFolder::setCurrent(pasta->path);
    TDTM dm(pasta->path);
    if (const Resultado<> aberto = dm.open(); !aberto) {
        erro << aberto.mensagem() << Qt::endl;
        return ComandoRemessa::Falhou;
    }
    return comando(dm);
}

int remessa(const QStringList& argumentos, int posicao, QTextStream& saida, QTextStream& erro) {
    const Resultado<ComandoRemessa::Opcoes> lidas = ComandoRemessa::lerOpcoes(opcoesDoComando(argumentos, posicao));
    if (!lidas) {
        erro << lidas.mensagem() << "\n\n" << ComandoRemessa::uso();
        erro.flush();
        return ComandoRemessa::UsoIncorreto;
    }
    return comDados(argumentos, erro, [&](const TDTM& dm) {
        return ComandoRemessa::executar(dm, *lidas, boleto::Clock::system(), saida, erro);
    });
}

int retorno(const QStringList& argumentos, int posicao, QTextStream& saida, QTextStream& erro) {
    const Resultado<ComandoRetorno::Opcoes> lidas = ComandoRetorno::lerOpcoes(opcoesDoComando(argumentos, posicao));
    if (!lidas) {
        erro << lidas.mensagem() << "\n\n" << ComandoRetorno::uso();
        erro.flush();
        return ComandoRetorno::UsoIncorreto;
    }
    return comDados(argumentos, erro,
                    [&](const TDTM& dm) { return ComandoRetorno::executar(dm, *lidas, saida, erro); });
}

}  // namespace

std::optional<int> ExecutarSemJanela(int argc, char** argv) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    const int posicao = posicaoDoComando(argumentos);
    if (posicao < 0) return std::nullopt;
    const QString comando = argumentos[posicao];
    const bool ajudaPedida = comando == QLatin1String("--help") || comando == QLatin1String("-h");
    const bool versao = comando == QLatin1String("--version");
    const bool conhecido = comando == QLatin1String(ComandoRemessa::kNome) ||
                           comando == QLatin1String(ComandoRetorno::kNome) ||
                           comando == QLatin1String(ComandoRetorno::kNomeExemplo);
    if (!ajudaPedida && !versao && !conhecido) return std::nullopt;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Cobrantex"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QTextStream saida(stdout);
    QTextStream erro(stderr);
    if (ajudaPedida) {
        saida << ajuda();
        return 0;
    }
    if (versao) {
        saida << "cobrantex " << COBRANTEX_VERSAO << Qt::endl;
        return 0;
    }
    if (comando == QLatin1String(ComandoRetorno::kNome)) return retorno(argumentos, posicao, saida, erro);
    if (comando == QLatin1String(ComandoRetorno::kNomeExemplo))
        return ComandoRetorno::criarExemplo(argumentos.mid(posicao + 1), saida, erro);
    return remessa(argumentos, posicao, saida, erro);
}
