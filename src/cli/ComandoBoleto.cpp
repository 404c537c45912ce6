/*
 * Runs the cobrantex-boleto command line: arguments become an Opcoes, then one of three commands
 * runs against a fresh TBoleto. boletos and remessa read an execution JSON through LeitorExecucao,
 * which loads the configuration before titles are streamed one at a time to checks and writers.
 * retorno reads a bank return file and prints it as JSON. ExecutarComando turns exception types
 * into exit codes: 2 for usage and input errors, 1 for the rest. An output stream that fails on
 * flush also gives 1.
 */
#include "ComandoBoleto.h"

#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <ostream>

#include "ArquivoEntrada.h"
#include "EntradaJson.h"
#include "EscritorJson.h"
#include "SaidaJson.h"
#include "boleto/BancoRegistro.h"
#include "boleto/ConferenciaTitulos.h"
#include "boleto/EBoleto.h"
#include "boleto/EscritorRemessa.h"
#include "boleto/Texto.h"
#include "boleto/VerificacaoRemessa.h"

namespace cobrantex::cli {

using namespace boleto;

namespace {

constexpr const char* kUso =
    "uso:\n"
    "  cobrantex-boleto boletos EXECUCAO.json\n"
    "  cobrantex-boleto remessa EXECUCAO.json [-o DIRETORIO | -o -] [--sobrescrever] [--verificar]\n"
    "  cobrantex-boleto retorno ARQUIVO (--banco N | --cedente EXECUCAO.json | --le-cedente)\n"
    "opção geral: --hoje AAAA-MM-DD[THH:MM:SS]\n";

// Marks argument mistakes, which ExecutarComando answers with kUso and exit code 2, apart from
// failures of the work itself.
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
    bool sobrescrever = false;
    bool verificar = false;
    std::optional<std::string> cedente;
    std::optional<FixedClock> hoje;
};

// Takes the date alone, meaning 0 seconds into the day, or exactly 19 characters with 'T' and the
// colons at positions 10, 13 and 16. For example, "T14:30:05" after the date gives 14·3600 + 30·60
// + 5 = 52205 seconds.
FixedClock lerHoje(const std::string& t) {
    const auto dia = Date::parseIso(t.substr(0, 10));
    if (!dia) throw ErroUso("--hoje: data inválida \"" + t + "\" (use AAAA-MM-DD)");
    int segundos = 0;
    if (t.size() > 10) {
        // Each part is read only if the one before it was, so checking s alone covers h and m; any
        // other length after the date also ends up here with s empty.
        const auto h =
            t.size() == 19 && t[10] == 'T' && t[13] == ':' && t[16] == ':' ? InteiroDe(t.substr(11, 2)) : std::nullopt;
        const auto m = h ? InteiroDe(t.substr(14, 2)) : std::nullopt;
        const auto s = m ? InteiroDe(t.substr(17, 2)) : std::nullopt;
        if (!s || *h > 23 || *m > 59 || *s > 59)
            throw ErroUso("--hoje: hora inválida \"" + t + "\" (use AAAA-MM-DDTHH:MM:SS)");
        segundos = static_cast<int>(*h * 3600 + *m * 60 + *s);
    }
    return FixedClock(*dia, segundos);
}

Opcoes lerOpcoes(const std::vector<std::string>& a) {
    Opcoes o;
    std::vector<std::string> posicionais;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Takes the word after the option and advances i past it, so the loop does not see it
        // again; an option in last position has no value and is refused.
        const auto valor = [&]() -> const std::string& {
            if (i + 1 >= a.size()) throw ErroUso(a[i] + ": falta o valor");
            return a[++i];
        };
        if (a[i] == "-o") {
            o.diretorio = valor();
        } else if (a[i] == "--banco") {
            const std::string& n = valor();
            const auto numero = InteiroDe(n);
            if (!numero || *numero < 1 || *numero > 999)
                throw ErroUso("--banco: número de banco inválido \"" + n + "\" (de 1 a 999, ex. 341)");
            o.banco = static_cast<int>(*numero);
        } else if (a[i] == "--le-cedente") {
            o.leCedente = true;
        } else if (a[i] == "--cedente") {
            o.cedente = valor();
        } else if (a[i] == "--sobrescrever") {
            o.sobrescrever = true;
        } else if (a[i] == "--verificar") {
            o.verificar = true;
        } else if (a[i] == "--hoje") {
            o.hoje = lerHoje(valor());
        } else if (a[i].starts_with("-") && a[i] != "-") {
            throw ErroUso("opção desconhecida: " + a[i]);
        } else {
            posicionais.push_back(a[i]);
        }
    }
    if (posicionais.empty()) throw ErroUso("informe o comando (boletos, remessa ou retorno) e um arquivo");
    o.comando = posicionais[0];
    const bool ehRetorno = o.comando == "retorno", ehRemessa = o.comando == "remessa";
    if (o.comando != "boletos" && !ehRemessa && !ehRetorno) throw ErroUso("comando desconhecido: " + o.comando);
    // Exactly two positional words are needed: the command and one file.
    if (posicionais.size() != 2)
        throw ErroUso(posicionais.size() < 2 ? o.comando + ": informe o arquivo"
                                             : o.comando + ": um arquivo só (sobrou \"" + posicionais[2] + "\")");
    o.arquivo = posicionais[1];
    if ((o.diretorio || o.sobrescrever || o.verificar) && !ehRemessa)
        throw ErroUso("-o, --sobrescrever e --verificar valem só para remessa");
    if (o.verificar && (o.diretorio || o.sobrescrever))
        throw ErroUso("--verificar não grava nada: não use -o nem --sobrescrever com ele");
    if ((o.banco || o.leCedente || o.cedente) && !ehRetorno)
        throw ErroUso("--banco, --le-cedente e --cedente valem só para retorno");
    // retorno needs a way to check the account. --le-cedente rules out the other two, but --banco
    // and --cedente may be given together; retorno then checks that they name the same bank.
    if (ehRetorno && !o.banco && !o.leCedente && !o.cedente)
        throw ErroUso(
            "retorno: diga com que conta conferir o arquivo: --banco N (confere só o banco), "
            "--cedente EXECUCAO.json (confere banco, agência, conta e documento) ou --le-cedente (aceita o banco e o "
            "beneficiário do arquivo, sem conferir)");
    if (o.leCedente && (o.banco || o.cedente))
        throw ErroUso("--le-cedente aceita o banco e o beneficiário do arquivo: não use com --banco nem --cedente");
    return o;
}

// Output held back until the command succeeds: on failure nothing of it is
// printed, whatever its size (it waits in a temporary file, not in memory).
class SaidaAdiada {
public:
    // tmpfile's file is removed when fclose closes it, so nothing is left on disk on either path.
    SaidaAdiada() : arquivo_(std::tmpfile(), &std::fclose) {
        if (!arquivo_) throw EBoleto("Não foi possível criar um arquivo temporário para a saída");
    }
    void Escrever(std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo_.get()) != bytes.size())
            throw EBoleto("Não foi possível gravar a saída num arquivo temporário (disco cheio?)");
    }
    // Rewinds to the start and copies to saida in 64 KiB blocks; this is only called once the
    // command has finished without throwing.
    void Entregar(std::ostream& saida) {
        std::rewind(arquivo_.get());
        char bloco[1 << 16];
        std::size_t n;
        while ((n = std::fread(bloco, 1, sizeof bloco, arquivo_.get())) > 0)
            saida.write(bloco, static_cast<std::streamsize>(n));
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> arquivo_;
};

// A missing number is an input error, exit code 2, raised before any title is read.
int numeroDaRemessa(const LeitorExecucao& leitor) {
    if (const auto n = leitor.NumeroRemessa()) return *n;
    throw ErroEntrada(
        "NumeroRemessa: informe o número sequencial desta remessa (o próximo da conta no banco, de 1 a 9999999)");
}

// The configuration and the beneficiary are checked before any output. Then each title is checked,
// and the first title whose problem list is non-empty stops everything. Because the JSON goes to
// SaidaAdiada, a failure on a late title leaves the standard output empty.
int boletos(const Opcoes& o, TBoleto& boleto, std::ostream& saida) {
    LeitorExecucao leitor(o.arquivo);
    leitor.CarregarConfiguracao(boleto);
    // The data a remittance needs is the data a boleto needs, and nothing is
    // shown for a title the bank would get wrong.
    boleto.ChecarDadosObrigatorios();
    if (auto p = ConferirCedente(boleto, FinalidadeConferencia::Boletos); !p.empty())
        throw EBoletoTitulo(std::move(p.front()));
    NossoNumerosVistos vistos;
    SaidaAdiada adiada;
    EscritorJson json([&adiada](std::string_view b) { adiada.Escrever(b); });
    AbrirBoletos(json, boleto);
    int titulos = 0;
    leitor.ParaCadaTitulo(boleto, [&](std::unique_ptr<TTitulo> t, int indice) {
        if (auto p = ConferirTitulo(boleto, *t, indice, FinalidadeConferencia::Boletos); !p.empty())
            throw EBoletoTitulo(std::move(p.front()));
        // A title that Registrar reports as already seen stops the command with the problem it
        // returns.
        if (auto repetido = vistos.Registrar(*t, indice)) throw EBoletoTitulo(std::move(*repetido));
        EscreverBoleto(json, boleto, *t);
        ++titulos;
    });
    // A list with no titles fails even though the JSON was already opened, so nothing is
    // delivered.
    if (titulos == 0) throw EBoleto(std::string("Nenhum Título encontrado na Lista de Boletos"));
    FecharBoletos(json);
    adiada.Entregar(saida);
    return 0;
}

// Collects every problem instead of stopping at the first. The second callback receives titles
// that could not be read, noted against their index. A negative index marks a problem of the whole
// remittance, and indexes are printed from 1. Returns 1 when there are problems, 0 otherwise.
int verificar(const Opcoes& o, TBoleto& boleto, std::ostream& saida) {
    LeitorExecucao leitor(o.arquivo);
    leitor.CarregarConfiguracao(boleto);
    VerificacaoRemessa verificacao(boleto, numeroDaRemessa(leitor));
    const int titulos = leitor.ParaCadaTitulo(
        boleto, [&](std::unique_ptr<TTitulo> t, int indice) { verificacao.Verificar(*t, indice); },
        [&](int indice, const std::string& mensagem) { verificacao.Anotar(indice, {}, mensagem); });
    const auto problemas = verificacao.Concluir();
    for (const auto& p : problemas) {
        if (p.indice < 0)
            saida << "Remessa: ";
        else
            saida << "Título " << p.indice + 1 << (p.titulo.empty() ? "" : " (" + p.titulo + ")") << ": ";
        saida << p.mensagem << '\n';
    }
    // plural(1, "título", "títulos") gives "1 título"; plural(3, ...) gives "3 títulos".
    const auto plural = [](std::size_t n, const char* um, const char* varios) {
        return std::to_string(n) + " " + (n == 1 ? um : varios);
    };
    if (problemas.empty()) {
        saida << "Remessa conferida: " << plural(static_cast<std::size_t>(titulos), "título", "títulos")
              << ", nenhum problema. Nada foi gravado.\n";
        return 0;
    }
    saida << plural(problemas.size(), "problema", "problemas") << " em "
          << plural(static_cast<std::size_t>(titulos), "título", "títulos") << ". Nada foi gravado.\n";
    return 1;
}

int remessa(const Opcoes& o, TBoleto& boleto, std::ostream& saida) {
    if (o.verificar) return verificar(o, boleto, saida);
    LeitorExecucao leitor(o.arquivo);
    leitor.CarregarConfiguracao(boleto);
    const int numero = numeroDaRemessa(leitor);
    // "-o -" sends the file's bytes to the standard output through SaidaAdiada, so a title refused
    // halfway prints nothing.
    if (o.diretorio == "-") {
        // To the standard output: the bytes only, once they are complete.
        SaidaAdiada adiada;
        ComposicaoRemessa composicao(boleto, numero, [&adiada](std::string_view b) { adiada.Escrever(b); });
        leitor.ParaCadaTitulo(boleto, [&](std::unique_ptr<TTitulo> t, int i) { composicao.Adicionar(*t, i); });
        composicao.Concluir();
        adiada.Entregar(saida);
        return 0;
    }
    // The directory given with -o takes precedence over the configured one; when neither is set,
    // the current folder is used.
    if (o.diretorio) boleto.setDirArqRemessa(*o.diretorio);
    if (boleto.DirArqRemessa().empty()) boleto.setDirArqRemessa(".");
    GravacaoRemessa gravacao(boleto, numero, o.sobrescrever);
    leitor.ParaCadaTitulo(boleto, [&](std::unique_ptr<TTitulo> t, int i) { gravacao.Adicionar(*t, i); });
    saida << gravacao.Concluir() << '\n';
    return 0;
}

// With --cedente, the configuration supplies the account, and a --banco given too must match its
// bank number. With --banco alone, only the bank's collection type is set.
int retorno(const Opcoes& o, TBoleto& boleto, std::ostream& saida) {
    ConferirArquivoEntrada(o.arquivo, "arquivo de retorno");
    if (o.cedente) {
        LeitorExecucao(*o.cedente).CarregarConfiguracao(boleto);
        if (o.banco && *o.banco != boleto.Banco().Numero())
            throw ErroUso("--banco " + std::to_string(*o.banco) + " não é o banco de " + *o.cedente + " (" +
                          std::to_string(boleto.Banco().Numero()) + ")");
    } else if (o.banco) {
        boleto.Banco().setTipoCobranca(BancoRegistro::GetTipoCobranca(*o.banco));
    }
    // With the bank alone there is no beneficiary to compare: the file's is
    // taken as it is, but the bank must be the one given.
    const bool soBanco = o.banco && !o.cedente;
    // Taken before LerRetorno so that a change of bank made while reading the file can be told
    // apart from the bank the user gave.
    const TTipoCobranca bancoDado = boleto.Banco().TipoCobranca();
    boleto.setLeCedenteRetorno(o.leCedente || soBanco);
    boleto.setNomeArqRetorno(o.arquivo);
    boleto.LerRetorno();
    if (soBanco && boleto.Banco().TipoCobranca() != bancoDado) {
        throw EBoleto("Arquivo de retorno de banco diferente do Cedente: o arquivo é do banco " +
                      std::to_string(boleto.Banco().Numero()) + ", a conta é do banco " + std::to_string(*o.banco));
    }
    // Unlike boletos and the standard-output remessa, the return JSON is written straight to saida
    // as it is produced.
    EscritorJson json([&saida](std::string_view b) { saida.write(b.data(), static_cast<std::streamsize>(b.size())); });
    EscreverRetorno(json, boleto);
    return 0;
}

// lerOpcoes already limited the command to three names, so anything left here is remessa.
int executar(const Opcoes& o, TBoleto& boleto, std::ostream& saida) {
    if (o.comando == "retorno") return retorno(o, boleto, saida);
    if (o.comando == "boletos") return boletos(o, boleto, saida);
    return remessa(o, boleto, saida);
}

}  // namespace

int ExecutarComando(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erro) {
    int status;
    try {
        const Opcoes o = lerOpcoes(argumentos);
        TBoleto boleto;
        if (o.hoje) boleto.setRelogio(*o.hoje);
        status = executar(o, boleto, saida);
    } catch (const ErroUso& e) {
        erro << "cobrantex-boleto: " << e.what() << '\n' << kUso;
        return 2;
    } catch (const ErroEntrada& e) {
        erro << "cobrantex-boleto: " << e.what() << '\n';
        return 2;
    } catch (const EBoleto& e) {
        erro << e.what() << '\n';
        return 1;
    } catch (const std::bad_alloc&) {
        erro << "cobrantex-boleto: memória insuficiente\n";
        return 1;
    } catch (const std::exception& e) {
        erro << "cobrantex-boleto: erro inesperado: " << e.what() << '\n';
        return 1;
    }
    // Write errors may only surface on flush, so the stream is checked afterwards; a full disk or
    // a closed pipe turns even a status of 0 into 1.
    saida.flush();
    if (!saida) {
        erro << "cobrantex-boleto: não foi possível escrever a saída (disco cheio ou saída fechada)\n";
        return 1;
    }
    return status;
}

}  // namespace cobrantex::cli
