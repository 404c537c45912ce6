// The tests every bank gets from cobrantex_banco_teste: the bank's layout is
// registered under its entry, and every real return file of the bank read by
// the real cobrantex-boleto matches its golden listing field by field, so the
// amounts and dates a clerk reconciles cannot change unnoticed.
//
// COBRANTEX_ATUALIZAR_GOLDEN=1 rewrites the listings; read the diff before
// committing them.
#include "BancoReal.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "boleto/BancoRegistro.h"
#include "boleto/TBoleto.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace banco_teste {

namespace {

// Runs the bank's real return files through the installed program and checks each result against a
// stored golden JSON listing, and checks that the bank's layout is registered under its type. The
// fixture root comes from COBRANTEX_FIXTURES or the compiled path, each accepted only if it holds
// a peer-returns folder. The bank's files sit in a folder named by its three-digit number. Each
// file is run through popen with stderr sent to a temporary file. Exit status 0 yields the parsed
// JSON output; any other status yields a Recusado/Status object, so refusals are pinned by the
// golden listings too.
std::string numeroBanco() {
    char texto[8];
    // %03d pads to three digits, e.g. bank 1 becomes "001", which is the folder name under
    // peer-returns.
    std::snprintf(texto, sizeof texto, "%03d", BANCO_NUMERO);
    return texto;
}

fs::path raizFixtures() {
    if (const char* env = std::getenv("COBRANTEX_FIXTURES"); env && fs::is_directory(fs::path(env) / "peer-returns"))
        return env;
    // The compiled path may be empty, so it is checked before use, and it is only a fallback to
    // the environment variable.
    const fs::path compilada = BANCO_FIXTURES;
    if (!compilada.empty() && fs::is_directory(compilada / "peer-returns")) return compilada;
    // An empty path means no fixtures; semArquivosReais and pastaArquivosReais both rely on this
    // value.
    return {};
}

std::string lerTudo(const fs::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

struct Execucao {
    int status = -1;
    std::string saida;
    std::string erro;
};

std::string entreAspas(const std::string& texto) {
    std::string r = "'";
    // Each embedded single quote becomes '\'' (close, escaped quote, reopen), so a'b turns into
    // 'a'\''b' and the shell sees one argument.
    for (char c : texto) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// The real program, as a clerk's script runs it.
Execucao executar(const fs::path& retorno) {
    // The process id in the name keeps test processes running at the same time from writing the
    // same stderr file.
    const fs::path erro = fs::temp_directory_path() / ("banco-teste-erro-" + std::to_string(::getpid()) + ".txt");
    const std::string comando = entreAspas(COBRANTEX_BOLETO) + " retorno " + entreAspas(retorno.string()) +
                                " --le-cedente 2>" + entreAspas(erro.string());
    Execucao e;
    // pclose as the deleter closes the pipe on every return path; release() before the explicit
    // pclose keeps it from being closed twice.
    std::unique_ptr<FILE, int (*)(FILE*)> processo(popen(comando.c_str(), "r"), pclose);
    if (!processo) return e;
    std::array<char, 65536> bloco;
    // Output is read in 64 KiB blocks until fread returns 0.
    while (const std::size_t n = std::fread(bloco.data(), 1, bloco.size(), processo.get()))
        e.saida.append(bloco.data(), n);
    const int estado = pclose(processo.release());
    // A process killed by a signal gets -1, the same status as a failed popen.
    e.status = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    e.erro = lerTudo(erro);
    fs::remove(erro);
    return e;
}

// What the program says about a file: its listing, or its refusal.
Json listagem(const fs::path& retorno) {
    const Execucao e = executar(retorno);
    if (e.status == 0) return Json::parse(e.saida);
    std::string mensagem = e.erro;
    while (!mensagem.empty() && (mensagem.back() == '\n' || mensagem.back() == '\r')) mensagem.pop_back();
    return Json{{"Recusado", mensagem}, {"Status", e.status}};
}

// Every field of the golden listing must be in the output with the same
// value; fields the output adds later are not differences.
void comparar(const Json& esperado, const Json& obtido, const std::string& caminho, std::vector<std::string>& erros) {
    // Only keys present in the golden listing are checked; extra keys in the output are ignored.
    if (esperado.is_object() && obtido.is_object()) {
        for (const auto& [chave, valor] : esperado.items()) {
            if (!obtido.contains(chave))
                erros.push_back(caminho + "/" + chave + ": ausente na saída");
            else
                comparar(valor, obtido.at(chave), caminho + "/" + chave, erros);
        }
        return;
    }
    if (esperado.is_array() && obtido.is_array()) {
        // A size mismatch is reported, but the common prefix is still compared; with 3 expected
        // and 2 obtained, one size error is added and items 0 and 1 are compared.
        if (esperado.size() != obtido.size())
            erros.push_back(caminho + ": " + std::to_string(obtido.size()) + " itens em vez de " +
                            std::to_string(esperado.size()));
        for (std::size_t i = 0; i < std::min(esperado.size(), obtido.size()); ++i)
            comparar(esperado[i], obtido[i], caminho + "/" + std::to_string(i), erros);
        return;
    }
    // Scalars, and values whose kinds differ, are compared by plain equality, with the obtained
    // value printed first.
    if (esperado != obtido) erros.push_back(caminho + ": " + obtido.dump() + " em vez de " + esperado.dump());
}

}  // namespace

fs::path pastaArquivosReais() {
    const fs::path raiz = raizFixtures();
    return raiz.empty() ? fs::path() : raiz / "peer-returns" / numeroBanco();
}

bool semArquivosReais(std::string& motivo) {
    if (!raizFixtures().empty()) return false;
    motivo =
        "pasta de arquivos reais dos bancos (shared/fixtures) não encontrada ao lado do projeto nem em "
        "COBRANTEX_FIXTURES";
    return true;
}

std::vector<fs::path> retornosReais() {
    std::vector<fs::path> arquivos;
    const fs::path pasta = pastaArquivosReais();
    if (pasta.empty() || !fs::is_directory(pasta)) return arquivos;
    // The listing is not recursive, and any file whose name contains "remessa" is left out.
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.is_regular_file() && e.path().filename().string().find("remessa") == std::string::npos)
            arquivos.push_back(e.path());
    // Sorting gives a stable order for the test loop and for the golden files.
    std::ranges::sort(arquivos);
    return arquivos;
}

fs::path listagemDe(const fs::path& retorno) {
    // The golden name is the whole filename plus .json, e.g. RET01.ret maps to RET01.ret.json.
    return fs::path(BANCO_DADOS) / "retornos" / (retorno.filename().string() + ".json");
}

namespace {

TEST(BancoRegistrado, LeiauteDoBancoServeASuaEntrada) {
    EXPECT_TRUE(boleto::BancoRegistro::temLayout(boleto::BANCO_TIPO)) << "falta BOLETO_REGISTRAR_BANCO no banco";
    boleto::TBoleto b;
    b.Banco().setTipoCobranca(boleto::BANCO_TIPO);
    EXPECT_EQ(b.Banco().Numero(), BANCO_NUMERO);
    EXPECT_EQ(boleto::BancoRegistro::GetTipoCobranca(BANCO_NUMERO), boleto::BANCO_TIPO);
}

TEST(ArquivosReais, CadaRetornoConfereComASuaListagem) {
    BANCO_EXIGE_ARQUIVOS_REAIS();
    const auto arquivos = retornosReais();
    const bool atualizar = std::getenv("COBRANTEX_ATUALIZAR_GOLDEN") != nullptr;
    for (const fs::path& arquivo : arquivos) {
        SCOPED_TRACE(arquivo.filename().string());
        const Json obtido = listagem(arquivo);
        const fs::path golden = listagemDe(arquivo);
        if (atualizar) {
            fs::create_directories(golden.parent_path());
            // In update mode each listing is rewritten with two-space indentation and the
            // comparison is skipped.
            std::ofstream(golden, std::ios::binary) << obtido.dump(2) << '\n';
            continue;
        }
        // ASSERT ends the whole test at the first missing golden listing.
        ASSERT_TRUE(fs::exists(golden)) << golden << " não existe: gere com COBRANTEX_ATUALIZAR_GOLDEN=1";
        std::vector<std::string> erros;
        comparar(Json::parse(lerTudo(golden)), obtido, "", erros);
        for (const std::string& e : erros) ADD_FAILURE() << e;
    }
    // A listing whose file is gone would protect nothing.
    const fs::path pastaListagens = fs::path(BANCO_DADOS) / "retornos";
    if (fs::is_directory(pastaListagens) && !atualizar)
        for (const auto& e : fs::directory_iterator(pastaListagens)) {
            // stem() drops the .json, which recovers the return file's name for the existence
            // check.
            const fs::path retorno = pastaArquivosReais() / e.path().stem();
            EXPECT_TRUE(fs::exists(retorno)) << e.path() << " não tem mais o seu arquivo real";
        }
}

}  // namespace

}  // namespace banco_teste
