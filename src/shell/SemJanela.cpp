#include "shell/SemJanela.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <memory>

#include "boleto/Date.h"
#include "collection/ComandoEmail.h"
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
               "     cobrantex email OPÇÕES [--data PASTA]     envia os boletos de uma remessa por e-mail\n"
               "     cobrantex retorno OPÇÕES [--data PASTA]   importa um retorno e baixa os títulos\n"
               "     cobrantex receber-exemplo ARQUIVO         cria um banco de contas a receber de exemplo\n"
               "     cobrantex --help | --version\n"
               "\n"
               "  --data PASTA   a pasta de dados (banco, Cobrantex.ini, Boleto.Ini, remessas); sem ela, a\n"
               "                 variável COBRANTEX_DATA, a pasta do programa (instalação portátil) ou a pasta\n"
               "                 de dados do usuário.\n"
               "\n")
               .arg(QStringLiteral(COBRANTEX_VERSAO)) +
           ComandoRemessa::uso() + QLatin1Char('\n') + ComandoEmail::uso() + QLatin1Char('\n') + ComandoRetorno::uso();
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

// The options after the subcommand, with a "--data" given before it.
QStringList opcoesDoComando(const QStringList& argumentos, int posicao) {
    QStringList opcoes = argumentos.mid(posicao + 1);
    for (int i = 1; i < posicao; ++i) opcoes << argumentos[i];
    return opcoes;
}

// The data module of the data folder, or the message on `erro`.
std::unique_ptr<TDTM> abrirDados(const QStringList& argumentos, QTextStream& erro) {
    const Resultado<DataFolder::Resolution> pasta = DataFolder::resolve(DataFolder::systemInputs(argumentos));
    if (!pasta) {
        erro << pasta.mensagem() << Qt::endl;
        return nullptr;
    }
    DataFolder::setCurrent(pasta->path);
    auto dm = std::make_unique<TDTM>(pasta->path);
    if (const Resultado<> aberto = dm->open(); !aberto) {
        erro << aberto.mensagem() << Qt::endl;
        return nullptr;
    }
    return dm;
}

int remessa(const QStringList& argumentos, int posicao, QTextStream& saida, QTextStream& erro) {
    const Resultado<ComandoRemessa::Opcoes> lidas = ComandoRemessa::lerOpcoes(opcoesDoComando(argumentos, posicao));
    if (!lidas) {
        erro << lidas.mensagem() << "\n\n" << ComandoRemessa::uso();
        erro.flush();
        return ComandoRemessa::UsoIncorreto;
    }
    const std::unique_ptr<TDTM> dm = abrirDados(argumentos, erro);
    if (!dm) return ComandoRemessa::Falhou;
    return ComandoRemessa::executar(*dm, *lidas, boleto::Clock::system(), saida, erro);
}

int enviarEmails(const QStringList& argumentos, int posicao, QTextStream& saida, QTextStream& erro) {
    const Resultado<ComandoEmail::Opcoes> lidas = ComandoEmail::lerOpcoes(opcoesDoComando(argumentos, posicao));
    if (!lidas) {
        erro << lidas.mensagem() << "\n\n" << ComandoEmail::uso();
        erro.flush();
        return ComandoEmail::UsoIncorreto;
    }
    const std::unique_ptr<TDTM> dm = abrirDados(argumentos, erro);
    if (!dm) return ComandoEmail::Falhou;
    return ComandoEmail::executar(*dm, *lidas, boleto::Clock::system(), saida, erro);
}

int retorno(const QStringList& argumentos, int posicao, QTextStream& saida, QTextStream& erro) {
    const Resultado<ComandoRetorno::Opcoes> lidas = ComandoRetorno::lerOpcoes(opcoesDoComando(argumentos, posicao));
    if (!lidas) {
        erro << lidas.mensagem() << "\n\n" << ComandoRetorno::uso();
        erro.flush();
        return ComandoRetorno::UsoIncorreto;
    }
    const std::unique_ptr<TDTM> dm = abrirDados(argumentos, erro);
    if (!dm) return ComandoRetorno::Falhou;
    return ComandoRetorno::executar(*dm, *lidas, saida, erro);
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
    const bool email = comando == QLatin1String(ComandoEmail::kNome);
    const bool conhecido = email || comando == QLatin1String(ComandoRemessa::kNome) ||
                           comando == QLatin1String(ComandoRetorno::kNome) ||
                           comando == QLatin1String(ComandoRetorno::kNomeExemplo);
    if (!ajudaPedida && !versao && !conhecido) return std::nullopt;

    // The e-mail draws the boletos' PDFs: QtGui, without a display.
    if (email) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app =
        email ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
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
    if (email) return enviarEmails(argumentos, posicao, saida, erro);
    if (comando == QLatin1String(ComandoRetorno::kNome)) return retorno(argumentos, posicao, saida, erro);
    if (comando == QLatin1String(ComandoRetorno::kNomeExemplo))
        return ComandoRetorno::criarExemplo(argumentos.mid(posicao + 1), saida, erro);
    return remessa(argumentos, posicao, saida, erro);
}
