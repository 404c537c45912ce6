#include "ComandoBoleto.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>

#include "EntradaJson.h"
#include "SaidaJson.h"
#include "boleto/BancoRegistro.h"
#include "boleto/ConferenciaTitulos.h"
#include "boleto/EBoleto.h"
#include "boleto/Texto.h"

namespace cobrantex::cli {

using namespace boleto;

namespace {

constexpr const char* kUso =
    "uso:\n"
    "  cobrantex-boleto boletos EXECUCAO.json\n"
    "  cobrantex-boleto remessa EXECUCAO.json [-o DIRETORIO]\n"
    "  cobrantex-boleto retorno ARQUIVO [--banco N] [--le-cedente] [--cedente EXECUCAO.json]\n"
    "opção geral: --hoje AAAA-MM-DD[THH:MM:SS]\n";

class ErroUso : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Opcoes {
    std::string comando;
    std::string arquivo;
    std::optional<std::string> diretorio;
    std::optional<int> banco;
    bool leCedente = false;
    std::optional<std::string> cedente;
    std::optional<FixedClock> hoje;
};

FixedClock lerHoje(const std::string& t) {
    const auto dia = Date::parseIso(t.substr(0, 10));
    if (!dia) throw ErroUso("--hoje: data inválida \"" + t + "\"");
    int segundos = 0;
    if (t.size() > 10) {
        const auto h =
            t.size() == 19 && t[10] == 'T' && t[13] == ':' && t[16] == ':' ? InteiroDe(t.substr(11, 2)) : std::nullopt;
        const auto m = h ? InteiroDe(t.substr(14, 2)) : std::nullopt;
        const auto s = m ? InteiroDe(t.substr(17, 2)) : std::nullopt;
        if (!s || *h > 23 || *m > 59 || *s > 59) throw ErroUso("--hoje: hora inválida \"" + t + "\"");
        segundos = static_cast<int>(*h * 3600 + *m * 60 + *s);
    }
    return FixedClock(*dia, segundos);
}

Opcoes lerOpcoes(const std::vector<std::string>& a) {
    Opcoes o;
    std::vector<std::string> posicionais;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto valor = [&]() -> const std::string& {
            if (i + 1 >= a.size()) throw ErroUso(a[i] + ": falta o valor");
            return a[++i];
        };
        if (a[i] == "-o") {
            o.diretorio = valor();
        } else if (a[i] == "--banco") {
            const auto n = InteiroDe(valor());
            if (!n || *n > 999) throw ErroUso("--banco: número de banco inválido \"" + a[i] + "\"");
            o.banco = static_cast<int>(*n);
        } else if (a[i] == "--le-cedente") {
            o.leCedente = true;
        } else if (a[i] == "--cedente") {
            o.cedente = valor();
        } else if (a[i] == "--hoje") {
            o.hoje = lerHoje(valor());
        } else if (a[i].starts_with("-")) {
            throw ErroUso("opção desconhecida: " + a[i]);
        } else {
            posicionais.push_back(a[i]);
        }
    }
    if (posicionais.size() != 2) throw ErroUso("informe o comando e um arquivo");
    o.comando = posicionais[0];
    o.arquivo = posicionais[1];
    const bool ehRetorno = o.comando == "retorno";
    if (o.comando != "boletos" && o.comando != "remessa" && !ehRetorno)
        throw ErroUso("comando desconhecido: " + o.comando);
    if (o.diretorio && o.comando != "remessa") throw ErroUso("-o vale só para remessa");
    if ((o.banco || o.leCedente || o.cedente) && !ehRetorno)
        throw ErroUso("--banco, --le-cedente e --cedente valem só para retorno");
    return o;
}

Json lerJson(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    if (!f) throw ErroEntrada(caminho + ": arquivo não encontrado");
    try {
        return Json::parse(f);
    } catch (const Json::parse_error& e) {
        throw ErroEntrada(caminho + ": JSON inválido (" + e.what() + ")");
    }
}

int executar(const Opcoes& o, TBoleto& boleto, std::ostream& saida) {
    if (o.comando == "retorno") {
        if (o.cedente) CarregarExecucao(lerJson(*o.cedente), boleto, false);
        if (o.banco) boleto.Banco().setTipoCobranca(BancoRegistro::GetTipoCobranca(*o.banco));
        boleto.setLeCedenteRetorno(o.leCedente);
        boleto.setNomeArqRetorno(o.arquivo);
        boleto.LerRetorno();
        saida << RetornoJson(boleto).dump(2) << '\n';
        return 0;
    }
    CarregarExecucao(lerJson(o.arquivo), boleto, true);
    if (o.comando == "boletos") {
        // What a printed boleto checks: nothing is shown for a title the bank
        // would get wrong.
        boleto.ChecarDadosObrigatorios();
        ChecarTitulos(boleto, FinalidadeConferencia::Boletos);
        saida << BoletosJson(boleto).dump(2) << '\n';
        return 0;
    }
    if (o.diretorio) boleto.setDirArqRemessa(*o.diretorio);
    if (boleto.DirArqRemessa().empty()) boleto.setDirArqRemessa(".");
    saida << boleto.GerarRemessa(boleto.NumeroArquivo()) << '\n';
    return 0;
}

}  // namespace

int ExecutarComando(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro) {
    try {
        const Opcoes o = lerOpcoes(argumentos);
        TBoleto boleto;
        if (o.hoje) boleto.setRelogio(*o.hoje);
        return executar(o, boleto, saida);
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
