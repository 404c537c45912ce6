/*
 * Turns one run file into a single PDF of its boletos without a display. ExecutarPdf reads the
 * command line with LerOpcoes before anything else, so usage errors are reported before Qt starts.
 * It then loads the run's configuration and every title into a TBoleto through LeitorExecucao,
 * attaches a TBoletoReport to that engine and asks the engine to draw. Usage and input errors exit
 * with 2, engine refusals with 1.
 */
#include "ComandoPdf.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <optional>
#include <ostream>

#include "EntradaJson.h"
#include "boleto/EBoleto.h"
#include "boleto/TBoleto.h"
#include "boleto/Texto.h"
#include "print/boleto/TBoletoReport.h"

namespace cobrantex::cli {

using namespace boleto;

namespace {

// Printed after the message of every usage error, and only then.
constexpr const char* kUso =
    "uso: cobrantex-boleto pdf EXECUCAO.json -o ARQUIVO.pdf [--layout NOME] [--logos DIRETORIO]\n"
    "     [--hoje AAAA-MM-DD]\n"
    "layouts: lPadrao lCarne lFatura lPadraoEntrega lReciboTopo lPadraoEntrega2 lFaturaDetal lTermica80mm\n";

// Kept apart from the input errors so that only command-line mistakes are followed by the usage
// text.
class ErroUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct OpcoesPdf {
    std::string execucao;
    std::string saida;
    TBolLayOut layout = lPadrao;
    std::optional<std::string> logos;
    std::optional<Date> hoje;
};

// Options may come in any order; every word not starting with "-" is positional, and exactly two
// are required: "pdf" and the run file. For example "pdf run.json -o out.pdf --layout lCarne"
// gives execucao "run.json", saida "out.pdf" and layout lCarne.
OpcoesPdf LerOpcoes(const std::vector<std::string>& a) {
    OpcoesPdf o;
    std::vector<std::string> posicionais;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Moves i onto the option's value, so the loop resumes after it; an option given as the
        // last word has no value and is refused.
        const auto valor = [&]() -> const std::string& {
            if (i + 1 >= a.size()) throw ErroUso(a[i] + ": falta o valor");
            return a[++i];
        };
        if (a[i] == "-o") {
            o.saida = valor();
        } else if (a[i] == "--layout") {
            const auto layout = LayOutPorNome(valor());
            // valor() has already moved i, so a[i] here is the rejected layout name, not
            // "--layout".
            if (!layout) throw ErroUso("--layout: layout desconhecido \"" + a[i] + "\"");
            o.layout = *layout;
        } else if (a[i] == "--logos") {
            o.logos = valor();
        } else if (a[i] == "--hoje") {
            const std::string& t = valor();
            // Only the first ten characters are parsed, so a time part after the date is accepted
            // and ignored.
            o.hoje = Date::parseIso(t.substr(0, 10));
            if (!o.hoje) throw ErroUso("--hoje: data inválida \"" + t + "\"");
        } else if (a[i].starts_with("-")) {
            throw ErroUso("opção desconhecida: " + a[i]);
        } else {
            posicionais.push_back(a[i]);
        }
    }
    if (posicionais.size() != 2 || posicionais[0] != "pdf") throw ErroUso("informe o comando pdf e um arquivo");
    if (o.saida.empty()) throw ErroUso("informe o arquivo PDF com -o");
    o.execucao = posicionais[1];
    return o;
}

// Paths on the command line are relative to the current folder (the print
// component resolves bare names against the program's folder).
std::string Absoluto(const std::string& caminho) {
    return QFileInfo(QString::fromStdString(caminho)).absoluteFilePath().toStdString();
}

}  // namespace

// Skips each leading "--hoje" together with its value and answers whether the first other word is
// "pdf"; for example "--hoje X pdf run.json" gives true, and an empty list gives false.
bool EhComandoPdf(const std::vector<std::string>& argumentos) {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] == "--hoje") {
            ++i;
            continue;
        }
        return argumentos[i] == "pdf";
    }
    return false;
}

int ExecutarPdf(int argc, char** argv, std::ostream& saida, std::ostream& erro) {
    try {
        const OpcoesPdf o = LerOpcoes(std::vector<std::string>(argv + 1, argv + argc));
        // Boletos are drawn without a display, whatever the session has.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication aplicacao(argc, argv);

        TBoleto boleto;
        // The fixed clock is held in this scope so the engine can keep referring to it while
        // titles are read and drawn.
        std::optional<FixedClock> relogio;
        if (o.hoje) {
            relogio.emplace(*o.hoje);
            boleto.setRelogio(*relogio);
        }
        LeitorExecucao leitor(o.execucao);
        leitor.CarregarConfiguracao(boleto);
        // The print component draws from the engine's list, so the titles
        // are kept (a PDF of a run is far smaller than the run's text).
        leitor.ParaCadaTitulo(boleto,
                              [&](std::unique_ptr<TTitulo> t, int) { boleto.ListadeBoletos().Add(std::move(t)); });
        boletos::TBoletoReport report;
        report.setBoleto(&boleto);
        report.setLayOut(o.layout);
        report.setMostrarProgresso(false);
        if (o.logos) report.setDirLogo(Absoluto(*o.logos));
        report.setNomeArquivo(Absoluto(o.saida));
        boleto.GerarPDF();
        // The report's file name is the absolute path set above, so the printed path does not
        // depend on the current folder.
        saida << report.NomeArquivo() << '\n';
        return 0;
    } catch (const ErroUso& e) {
        erro << "cobrantex-boleto: " << e.what() << '\n' << kUso;
        return 2;
    } catch (const ErroEntrada& e) {
        erro << "cobrantex-boleto: " << e.what() << '\n';
        return 2;
    } catch (const EBoleto& e) {
        erro << e.what() << '\n';
        return 1;
    }
}

}  // namespace cobrantex::cli
