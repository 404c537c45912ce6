// A factoring export run in a process of its own, for the tests that kill it
// between two steps: export_lote_filho DATA_FOLDER STEP MODEL CODE...
// It opens the database named by DATA_FOLDER/Cobrantex.ini, generates the
// batch of the given title codes and, on reaching STEP ("gravado",
// "nomeado" or "lote"), prints "PARADO" and waits to be killed.
#include <QCoreApplication>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>

#include "data/DataFolder.h"
#include "data/TDTM.h"
#include "export/GeracaoLoteQuorel.h"

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "uso: export_lote_filho PASTA ETAPA MODELO CODIGO...\n");
        return 2;
    }
    const QString pasta = args.at(1);
    const QString etapa = args.at(2);
    const auto modelo = args.at(3) == QLatin1String("cnab") ? ModeloArquivoQuorel::Cnab : ModeloArquivoQuorel::Padrao;
    QVector<int> codigos;
    for (qsizetype i = 4; i < args.size(); ++i) codigos << args.at(i).toInt();

    DataFolder::setCurrent(pasta);
    TDTM dm(pasta);
    if (const Resultado<> aberto = dm.open(); !aberto) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(aberto.mensagem()));
        return 1;
    }
    const boleto::FixedClock relogio(*boleto::Date::fromYmd(2026, 12, 15));
    GeracaoLoteQuorel geracao(dm, relogio);
    const QHash<QString, GeracaoLoteQuorel::Etapa> etapas = {
        {QStringLiteral("gravado"), GeracaoLoteQuorel::Etapa::ArquivoGravado},
        {QStringLiteral("nomeado"), GeracaoLoteQuorel::Etapa::ArquivoNomeado},
        {QStringLiteral("lote"), GeracaoLoteQuorel::Etapa::LoteGravado}};
    const GeracaoLoteQuorel::Etapa parar = etapas.value(etapa);
    geracao.setParada([parar](GeracaoLoteQuorel::Etapa agora) {
        if (agora != parar) return;
        std::printf("PARADO\n");
        std::fflush(stdout);
        for (;;) QThread::sleep(60);
    });
    const auto r = geracao.gerar(codigos, modelo);
    std::fprintf(stderr, "%s\n", r ? "gerado sem parar" : qUtf8Printable(r.mensagem()));
    return 3;
}
