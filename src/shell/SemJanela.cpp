/*
 * Decides, before any GUI object exists, whether the command line asks for help, the version or an
 * unattended remittance, and runs it. ExecutarSemJanela finds the first argument that is not the
 * data-folder option and returns nullopt for anything else, so the caller can open the window.
 * Only after that does it create a QCoreApplication with a Brazilian Portuguese locale. The
 * remittance path reads the options, resolves and records the data folder, opens the database and
 * hands everything to ComandoRemessa::executar.
 */
#include "shell/SemJanela.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "boleto/Date.h"
#include "collection/ComandoRemessa.h"
#include "data/DataFolder.h"
#include "data/TDTM.h"

namespace {

QString ajuda() {
    return QStringLiteral(
               "Cobrantex %1: títulos, remessas e boletos de cobrança.\n"
               "\n"
               "uso: cobrantex [--data PASTA]             abre o programa\n"
               "     cobrantex remessa OPÇÕES [--data PASTA]   gera uma remessa sem abrir janelas\n"
               "     cobrantex --help | --version\n"
               "\n"
               "  --data PASTA   a pasta de dados (banco, Cobrantex.ini, Boleto.Ini, remessas); sem ela, a\n"
               "                 variável COBRANTEX_DATA, a pasta do programa (instalação portátil) ou a pasta\n"
               "                 de dados do usuário.\n"
               "\n")
               .arg(QStringLiteral(COBRANTEX_VERSAO)) +
           ComandoRemessa::uso();
}

// The subcommand's position: the first argument that is not "--data" and
// its folder.
int posicaoDoComando(const QStringList& argumentos) {
    // Starts at 1 to skip the program name. Example: cobrantex --data /x remessa gives 3,
    // cobrantex --data=/x remessa gives 2, and cobrantex --data /x alone gives -1.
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

int remessa(const QStringList& argumentos, int posicao, QTextStream& saida, QTextStream& erro) {
    // Example: cobrantex --data /x remessa OPTS with posicao 3 gives OPTS followed by --data /x,
    // so lerOpcoes sees the folder option wherever it was typed.
    QStringList opcoes = argumentos.mid(posicao + 1);
    // "--data" may also come before the subcommand.
    for (int i = 1; i < posicao; ++i) opcoes << argumentos[i];
    const Resultado<ComandoRemessa::Opcoes> lidas = ComandoRemessa::lerOpcoes(opcoes);
    if (!lidas) {
        erro << lidas.mensagem() << "\n\n" << ComandoRemessa::uso();
        erro.flush();
        return ComandoRemessa::UsoIncorreto;
    }
    // The folder is resolved from the full argument list, not from opcoes.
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
    return ComandoRemessa::executar(dm, *lidas, boleto::Clock::system(), saida, erro);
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
    // Any other first argument, including an unknown one, means the window opens; no
    // QCoreApplication has been created yet at this point.
    if (!ajudaPedida && !versao && comando != QLatin1String(ComandoRemessa::kNome)) return std::nullopt;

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
    return remessa(argumentos, posicao, saida, erro);
}
