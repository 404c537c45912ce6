/*
 * Reads a run file with simdjson's on-demand parser and writes its values straight into the engine
 * objects. Each engine type has one static Tabela listing its fields as Campo entries: scalars are
 * collected while an object is scanned and then passed to setters in table order, while nested
 * objects and lists are applied as they are met. CarregarConfiguracao must run first: it parses
 * the document, applies Banco, then Cedente, then the top-level settings, and notes whether
 * Titulos exists. ParaCadaTitulo then rewinds the root and builds one title per list item, handing
 * each to a callback or reporting its refusals.
 */
#include "EntradaJson.h"

#include <simdjson.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "ArquivoEntrada.h"
#include "boleto/BancoRegistro.h"
#include "boleto/EBoleto.h"

namespace cobrantex::cli {

using namespace boleto;
namespace od = simdjson::ondemand;

// Shared by every table while a run is read; the parser, document and root refer into bytes, so
// they are only valid while this object lives.
struct LeitorExecucao::Estado {
    std::string nome;
    BytesEntrada bytes;
    od::parser parser;
    od::document documento;
    od::object raiz;
    bool temTitulos = false;
    bool documentoAberto = false;  // the scanner has a position to report
    // When set, a refused value is kept here and the other fields of the
    // object are still applied (the check before a remittance).
    std::vector<std::string>* recusas = nullptr;

    // A JSON syntax error, with the line and column where it was found.
    [[noreturn]] void invalido(simdjson::error_code erro) {
        std::string onde;
        const char* local = nullptr;
        // The location is only used when it points inside the buffer; before CarregarConfiguracao
        // opens the document there is no position to report.
        if (documentoAberto && documento.current_location().get(local) == simdjson::SUCCESS && local >= bytes.data() &&
            local <= bytes.data() + bytes.size()) {
            const std::string_view antes(bytes.data(), static_cast<std::size_t>(local - bytes.data()));
            const auto linha = std::count(antes.begin(), antes.end(), '\n') + 1;
            const auto inicioLinha = antes.rfind('\n');
            const auto coluna = antes.size() - (inicioLinha == std::string_view::npos ? 0 : inicioLinha + 1) + 1;
            onde = " na linha " + std::to_string(linha) + ", coluna " + std::to_string(coluna);
        }
        throw ErroJsonInvalido(nome + ": JSON inválido" + onde + " (" + simdjson::error_message(erro) + ")");
    }

    // Unwraps a simdjson result, turning any error into the JSON syntax error above.
    template <typename T>
    T exigir(simdjson::simdjson_result<T>&& r) {
        T v;
        if (const auto erro = std::move(r).get(v)) invalido(erro);
        return v;
    }
};

namespace {

// One field of an engine object. A scalar is collected while the object is
// read and applied afterwards in the table's order; an object or list is
// applied where it stands (none of them depends on the order).
template <typename Alvo>
struct Campo {
    using Escalar = void (*)(Alvo&, const ValorJson&, const Caminho&);
    using Composto = void (*)(LeitorExecucao::Estado&, Alvo&, od::value, const Caminho&);
    // Exactly one of escalar and composto is set in each table entry; aplicar checks composto
    // first.
    std::string_view nome;
    Escalar escalar = nullptr;
    Composto composto = nullptr;
};

// The key as written, without decoding: names are plain ASCII, and decoding
// every key of a large run would copy them all.
std::string_view nomeDoCampo(od::field& campo) {
    // raw() points just past the opening quote; the loop finds the closing quote, stepping over
    // two characters at a backslash so an escaped quote is not taken as the end. A name with
    // escapes therefore never matches a table entry.
    const char* p = campo.key().raw();
    std::size_t n = 0;
    while (p[n] != '"') n += p[n] == '\\' ? 2 : 1;
    return {p, n};
}

// JSON's number syntax: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool numeroJson(std::string_view t) {
    std::size_t i = 0;
    const auto digitos = [&] {
        const std::size_t inicio = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
        return i - inicio;
    };
    if (i < t.size() && t[i] == '-') ++i;
    if (i < t.size() && t[i] == '0')
        ++i;
    else if (digitos() == 0)
        return false;
    // A dot must be followed by at least one digit.
    if (i < t.size() && t[i] == '.' && (++i, digitos() == 0)) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (digitos() == 0) return false;
    }
    // Any character left over, such as the second digit of "01", makes the token invalid.
    return i == t.size();
}

// Turns one value into its kind plus text, pointing into the file where it can. Arrays and objects
// carry no text, so each setter can refuse them by their kind.
ValorJson lerEscalar(LeitorExecucao::Estado& e, od::value v) {
    const od::json_type tipo = e.exigir(v.type());
    switch (tipo) {
        case od::json_type::null:
            // The kind is guessed from the first character, so is_null confirms that the whole
            // atom is really null.
            if (!e.exigir(v.is_null())) e.invalido(simdjson::N_ATOM_ERROR);
            return {TipoJson::Nulo, {}};
        case od::json_type::boolean:
            return {TipoJson::Booleano, e.exigir(v.get_bool()) ? "true" : "false"};
        case od::json_type::number: {
            std::string_view t = v.raw_json_token();
            // The raw token can carry the whitespace that follows it, which is trimmed before the
            // check.
            while (!t.empty() && (t.back() == ' ' || t.back() == '\n' || t.back() == '\r' || t.back() == '\t'))
                t.remove_suffix(1);
            if (!numeroJson(t)) e.invalido(simdjson::NUMBER_ERROR);
            return {TipoJson::Numero, t};
        }
        case od::json_type::string: {
            // Plain texts are taken where they lie; only escapes are decoded.
            std::string_view t = v.raw_json_token();
            while (!t.empty() && t.back() != '"') t.remove_suffix(1);
            if (t.size() >= 2 && t.find('\\') == std::string_view::npos)
                return {TipoJson::Texto, t.substr(1, t.size() - 2)};
            // Texts with escapes are decoded by simdjson into the parser's own buffer.
            return {TipoJson::Texto, e.exigir(v.get_string())};
        }
        case od::json_type::array:
            return {TipoJson::Lista, {}};
        case od::json_type::object:
            return {TipoJson::Objeto, {}};
    }
    return {};
}

// The fields of one kind of object, with room for the values of the object
// being read.
template <typename Alvo>
class Tabela {
public:
    // porNome_ is sorted by name so that procurar can use a binary search; valores_ and marcas_
    // hold one slot for each field.
    explicit Tabela(std::vector<Campo<Alvo>> campos) : campos_(std::move(campos)) {
        for (std::size_t i = 0; i < campos_.size(); ++i) porNome_.push_back({campos_[i].nome, i});
        std::sort(porNome_.begin(), porNome_.end());
        valores_.resize(campos_.size());
        marcas_.resize(campos_.size(), 0);
    }

    // Refuses any value that is not an object, with the path of the field that held it.
    void aplicar(LeitorExecucao::Estado& e, Alvo& alvo, od::value v, const Caminho& caminho) {
        od::object objeto;
        if (v.get_object().get(objeto)) recusar(caminho, "esperado um objeto ({...})");
        aplicar(e, alvo, objeto, caminho);
    }

    // Two passes: the first scans the fields in file order, refuses unknown or repeated names and
    // applies nested values at once; the second calls the scalar setters in table order, so one
    // setting can rely on another being applied before it, whatever the order in the file.
    void aplicar(LeitorExecucao::Estado& e, Alvo& alvo, od::object& objeto, const Caminho& caminho) {
        // A fresh generation number marks which fields belong to this object, so marcas_ never
        // needs clearing between objects; a slot counts as present only when it holds the current
        // number.
        const unsigned marca = ++geracao_;
        for (auto resultado : objeto) {
            od::field campo = e.exigir(std::move(resultado));
            const std::string_view nome = nomeDoCampo(campo);
            const std::size_t i = procurar(nome);
            if (i == campos_.size()) recusar(caminho.campo(nome), "campo desconhecido");
            if (marcas_[i] == marca) recusar(caminho.campo(nome), "campo repetido");
            marcas_[i] = marca;
            if (campos_[i].composto)
                campos_[i].composto(e, alvo, campo.value(), caminho.campo(campos_[i].nome));
            else
                valores_[i] = lerEscalar(e, campo.value());
        }
        for (std::size_t i = 0; i < campos_.size(); ++i) {
            // Fields absent from this object, and nested ones, are skipped, so their old values in
            // valores_ are never applied again.
            if (marcas_[i] != marca || !campos_[i].escalar) continue;
            const Caminho c = caminho.campo(campos_[i].nome);
            try {
                try {
                    campos_[i].escalar(alvo, valores_[i], c);
                } catch (const ErroEntrada&) {
                    throw;
                } catch (const EBoleto& erro) {
                    // An engine rule refused the value: say which field it was.
                    throw EBoleto(c.texto() + ": " + erro.what());
                }
            } catch (const std::runtime_error& erro) {
                // Without a refusal list the first error stops the object; with one it is recorded
                // and the remaining fields are still applied. Unknown and repeated fields from the
                // first pass are never collected here.
                if (!e.recusas) throw;
                e.recusas->push_back(erro.what());
            }
        }
    }

private:
    std::size_t procurar(std::string_view nome) const {
        // Ties are broken by the index, so a pair with index 0 lands at the first entry with that
        // name.
        const auto it = std::lower_bound(porNome_.begin(), porNome_.end(), std::pair{nome, std::size_t{0}});
        return it != porNome_.end() && it->first == nome ? it->second : campos_.size();
    }

    std::vector<Campo<Alvo>> campos_;
    std::vector<std::pair<std::string_view, std::size_t>> porNome_;
    std::vector<ValorJson> valores_;
    std::vector<unsigned> marcas_;
    unsigned geracao_ = 0;
};

// Each macro builds a scalar field whose name is the setter's suffix and whose lambda converts the
// value; VALOR keeps 2 decimal places and TAXA keeps 4.
#define TEXTO(T, N)                                                                    \
    Campo<T> {                                                                         \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(texto(v, c)); } \
    }
#define DATA(T, N)                                                                    \
    Campo<T> {                                                                        \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(data(v, c)); } \
    }
#define VALOR(T, N)                                                                          \
    Campo<T> {                                                                               \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(dinheiro(v, c, 2)); } \
    }
#define TAXA(T, N)                                                                           \
    Campo<T> {                                                                               \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(dinheiro(v, c, 4)); } \
    }
#define INTEIRO(T, N)                                                                                      \
    Campo<T> {                                                                                             \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(static_cast<int>(inteiro(v, c))); } \
    }
#define BOOLEANO(T, N)                                                                    \
    Campo<T> {                                                                            \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(booleano(v, c)); } \
    }
#define ENUM(T, N, E)                                                                          \
    Campo<T> {                                                                                 \
#N, [](T & a, const ValorJson& v, const Caminho& c) { a.set##N(enumeracao<E>(v, c)); } \
    }
// A list field writes through the object's accessor for that name instead of a setter.
#define LISTA(T, N)                                                                                                    \
    Campo<T> {                                                                                                         \
#N, nullptr, [](LeitorExecucao::Estado & e, T & a, od::value v, const Caminho& c) { a.N() = linhas(e, v, c); } \
    }

// One text with line breaks, or a list of texts.
TStringList linhas(LeitorExecucao::Estado& e, od::value v, const Caminho& c) {
    // Anything that is not an array must be one text, which DividirLinhas splits; a number or an
    // object is refused.
    od::array lista;
    if (v.get_array().get(lista)) {
        const ValorJson unico = lerEscalar(e, v);
        if (unico.tipo != TipoJson::Texto) recusar(c, "esperado um texto ou uma lista de textos");
        return DividirLinhas(std::string(unico.texto));
    }
    TStringList saida;
    std::size_t i = 0;
    // Each item must be a text, and its error path carries the item's index.
    for (auto item : lista) saida.push_back(texto(lerEscalar(e, e.exigir(std::move(item))), c.item(i++)));
    return saida;
}

// The fields that the payer and the guarantor share.
template <typename T>
std::vector<Campo<T>> camposPessoa() {
    return {ENUM(T, Pessoa, TPessoa), TEXTO(T, CNPJCPF),     TEXTO(T, Logradouro),
            TEXTO(T, Numero),         TEXTO(T, Complemento), TEXTO(T, Bairro),
            TEXTO(T, Cidade),         TEXTO(T, UF),          TEXTO(T, CEP),
            TEXTO(T, Email),          TEXTO(T, Fone)};
}

Tabela<TSacadoAvalista>& tabelaAvalista() {
    using T = TSacadoAvalista;
    // Each table is built once, on first use, and then shared by every object of its type.
    static Tabela<T> t = [] {
        auto c = camposPessoa<T>();
        c.push_back(TEXTO(T, NomeAvalista));
        c.push_back(TEXTO(T, InscricaoNr));
        return Tabela<T>(std::move(c));
    }();
    return t;
}

Tabela<TSacado>& tabelaSacado() {
    using T = TSacado;
    static Tabela<T> t = [] {
        auto c = camposPessoa<T>();
        c.push_back(TEXTO(T, NomeSacado));
        c.push_back(TEXTO(T, Avalista));
        // The guarantor is a nested object, applied with its own table into the payer's guarantor.
        c.push_back({"SacadoAvalista", nullptr, [](LeitorExecucao::Estado& e, T& s, od::value v, const Caminho& p) {
                         tabelaAvalista().aplicar(e, s.SacadoAvalista(), v, p);
                     }});
        return Tabela<T>(std::move(c));
    }();
    return t;
}

Tabela<TDadosNFe>& tabelaNFe() {
    using T = TDadosNFe;
    // Also shared by every note of every title; each note is fully applied before the next one
    // reuses the slots.
    static Tabela<T> t({TEXTO(T, NumNFe), VALOR(T, ValorNFe), DATA(T, EmissaoNFe), TEXTO(T, ChaveNFe)});
    return t;
}

Tabela<TOcorrencia>& tabelaOcorrencia() {
    using T = TOcorrencia;
    static Tabela<T> t({ENUM(T, Tipo, TTipoOcorrencia)});
    return t;
}

Tabela<TTitulo>& tabelaTitulo() {
    using T = TTitulo;
    // The wallet goes before the nosso número (its length may depend on the
    // wallet), the due date before protest and negativation, the kind of
    // days before the days, the total of instalments before the instalment.
    static Tabela<T> t({
        TEXTO(T, Carteira),
        TEXTO(T, NossoNumero),
        TEXTO(T, NossoNumeroCorrespondente),
        TEXTO(T, NumeroDocumento),
        TEXTO(T, SeuNumero),
        DATA(T, Vencimento),
        DATA(T, DataDocumento),
        DATA(T, DataProcessamento),
        VALOR(T, ValorDocumento),
        TEXTO(T, EspecieDoc),
        TEXTO(T, EspecieMod),
        ENUM(T, Aceite, TAceiteTitulo),
        TEXTO(T, LocalPagamento),
        TEXTO(T, UsoBanco),
        ENUM(T, CarteiraEnvio, TCarteiraEnvio),
        ENUM(T, CaracTitulo, TCaracTitulo),
        ENUM(T, TipoImpressao, TTipoImpressao),
        BOOLEANO(T, Verso),
        ENUM(T, CodigoMoraJuros, TCodigoJuros),
        TEXTO(T, CodigoMora),
        TAXA(T, ValorMoraJuros),
        DATA(T, DataMoraJuros),
        ENUM(T, CodigoMulta, TCodigoMulta),
        BOOLEANO(T, MultaValorFixo),
        TAXA(T, PercentualMulta),
        DATA(T, DataMulta),
        ENUM(T, CodigoNegativacao, TCodigoNegativacao),
        ENUM(T, TipoDiasProtesto, TTipoDiasIntrucao),
        INTEIRO(T, DiasDeProtesto),
        DATA(T, DataProtesto),
        ENUM(T, TipoDiasNegativacao, TTipoDiasIntrucao),
        INTEIRO(T, DiasDeNegativacao),
        DATA(T, DataNegativacao),
        ENUM(T, CodigoDesconto, TCodigoDesconto),
        ENUM(T, TipoDesconto, TTipoDesconto),
        VALOR(T, ValorDesconto),
        DATA(T, DataDesconto),
        ENUM(T, TipoDesconto2, TTipoDesconto),
        VALOR(T, ValorDesconto2),
        DATA(T, DataDesconto2),
        VALOR(T, ValorDescontoAntDia),
        VALOR(T, ValorAbatimento),
        DATA(T, DataAbatimento),
        VALOR(T, ValorIOF),
        VALOR(T, ValorDespesaCobranca),
        VALOR(T, ValorOutrasDespesas),
        DATA(T, DataBaixa),
        DATA(T, DataLimitePagto),
        ENUM(T, TipoPagamento, TTipo_Pagamento),
        INTEIRO(T, QtdePagamentoParcial),
        INTEIRO(T, QtdeParcelas),
        VALOR(T, ValorMinPagamento),
        VALOR(T, ValorMaxPagamento),
        TAXA(T, PercentualMinPagamento),
        TAXA(T, PercentualMaxPagamento),
        TEXTO(T, Instrucao1),
        TEXTO(T, Instrucao2),
        TEXTO(T, Instrucao3),
        LISTA(T, Mensagem),
        LISTA(T, Informativo),
        LISTA(T, Detalhamento),
        INTEIRO(T, TotalParcelas),
        INTEIRO(T, Parcela),
        TEXTO(T, CodigoGeracao),
        TEXTO(T, TextoLivre),
        TEXTO(T, Competencia),
        TEXTO(T, Referencia),
        {"ListaDadosNFe", nullptr,
         [](LeitorExecucao::Estado& e, T& t, od::value v, const Caminho& c) {
             // Each list item creates a new note on the title before its fields are applied.
             od::array lista;
             if (v.get_array().get(lista)) recusar(c, "esperada uma lista de notas fiscais");
             std::size_t i = 0;
             for (auto item : lista)
                 tabelaNFe().aplicar(e, t.CriarNFeNaLista(), e.exigir(std::move(item)), c.item(i++));
         }},
        {"OcorrenciaOriginal", nullptr,
         [](LeitorExecucao::Estado& e, T& t, od::value v, const Caminho& c) {
             tabelaOcorrencia().aplicar(e, t.OcorrenciaOriginal(), v, c);
         }},
        {"Sacado", nullptr,
         [](LeitorExecucao::Estado& e, T& t, od::value v, const Caminho& c) {
             tabelaSacado().aplicar(e, t.Sacado(), v, c);
         }},
    });
    return t;
}

Tabela<TCedente>& tabelaCedente() {
    using T = TCedente;
    // The person kind goes before the document (it decides CPF or CNPJ).
    static Tabela<T> t({
        TEXTO(T, Nome),
        TEXTO(T, FantasiaCedente),
        ENUM(T, TipoInscricao, TPessoa),
        TEXTO(T, CNPJCPF),
        TEXTO(T, CodigoCedente),
        TEXTO(T, CodigoTransmissao),
        TEXTO(T, Agencia),
        TEXTO(T, AgenciaDigito),
        TEXTO(T, Conta),
        TEXTO(T, ContaDigito),
        TEXTO(T, DigitoVerificadorAgenciaConta),
        TEXTO(T, Modalidade),
        TEXTO(T, Convenio),
        TEXTO(T, Operacao),
        ENUM(T, TipoCarteira, TTipoCarteira),
        ENUM(T, ResponEmissao, TResponEmissao),
        ENUM(T, CaracTitulo, TCaracTitulo),
        ENUM(T, IdentDistribuicao, TIdentDistribuicao),
        TEXTO(T, Logradouro),
        TEXTO(T, NumeroRes),
        TEXTO(T, Complemento),
        TEXTO(T, Bairro),
        TEXTO(T, Cidade),
        TEXTO(T, UF),
        TEXTO(T, CEP),
        TEXTO(T, Telefone),
        {"TipoDocumento", [](T& a, const ValorJson& v,
                             const Caminho& c) { a.setTipoDocumento(static_cast<std::uint8_t>(inteiro(v, c, 0, 9))); }},
    });
    return t;
}

Tabela<TBanco>& tabelaBanco() {
    using T = TBanco;
    // The bank first: choosing it resets the settings below to its own.
    static Tabela<T> t({
        ENUM(T, TipoCobranca, TTipoCobranca),
        {"Numero",
         [](T& b, const ValorJson& v, const Caminho& c) {
             // Maps a bank number from 1 to 999 to the engine's collection kind, so Numero and
             // TipoCobranca set the same thing; when both are given, Numero is applied second and
             // its choice stands.
             b.setTipoCobranca(BancoRegistro::GetTipoCobranca(static_cast<int>(inteiro(v, c, 1, 999))));
         }},
        TEXTO(T, LocalPagamento),
        {"LayoutVersaoArquivo",
         [](T& b, const ValorJson& v, const Caminho& c) {
             b.setLayoutVersaoArquivo(static_cast<int>(inteiro(v, c, 0, 999)));
         }},
        {"LayoutVersaoLote", [](T& b, const ValorJson& v,
                                const Caminho& c) { b.setLayoutVersaoLote(static_cast<int>(inteiro(v, c, 0, 999))); }},
        {"CasasDecimaisMoraJuros",
         [](T& b, const ValorJson& v, const Caminho& c) {
             b.setCasasDecimaisMoraJuros(static_cast<int>(inteiro(v, c, 0, 4)));
         }},
        {"DensidadeGravacao",
         [](T& b, const ValorJson& v, const Caminho& c) {
             const std::string d = texto(v, c);
             // Only digits are accepted, at most five; an empty text also passes this check.
             if (d.size() > 5 || d.find_first_not_of("0123456789") != std::string::npos)
                 recusar(c, "esperados até 5 dígitos (\"1600\")");
             b.setDensidadeGravacao(d);
         }},
    });
    return t;
}

// The engine's own settings (the top level of the run, less its objects).
struct Configuracao {
    // Points at what the top-level setters write to: the engine, and the reader's numeroRemessa_.
    TBoleto* boleto;
    std::optional<int>* numeroRemessa;
};

Tabela<Configuracao>& tabelaConfiguracao() {
    using T = Configuracao;
    static Tabela<T> t({
        {"LayoutRemessa", [](T& a, const ValorJson& v,
                             const Caminho& c) { a.boleto->setLayoutRemessa(enumeracao<TLayoutRemessa>(v, c)); }},
        {"NumeroRemessa", [](T& a, const ValorJson& v,
                             const Caminho& c) { *a.numeroRemessa = static_cast<int>(inteiro(v, c, 1, 9999999)); }},
        {"NumeroArquivo",
         [](T&, const ValorJson&, const Caminho& c) {
             // Refused whenever it appears, whatever its value, pointing to NumeroRemessa instead.
             recusar(c, "é o número lido de um arquivo de retorno; o número da remessa vai em NumeroRemessa");
         }},
        {"NomeArqRemessa",
         [](T& a, const ValorJson& v, const Caminho& c) { a.boleto->setNomeArqRemessa(texto(v, c)); }},
        {"DirArqRemessa", [](T& a, const ValorJson& v, const Caminho& c) { a.boleto->setDirArqRemessa(texto(v, c)); }},
        {"Homologacao", [](T& a, const ValorJson& v, const Caminho& c) { a.boleto->setHomologacao(booleano(v, c)); }},
        {"RemoveAcentosArqRemessa",
         [](T& a, const ValorJson& v, const Caminho& c) { a.boleto->setRemoveAcentosArqRemessa(booleano(v, c)); }},
        {"ImprimirMensagemPadrao",
         [](T& a, const ValorJson& v, const Caminho& c) { a.boleto->setImprimirMensagemPadrao(booleano(v, c)); }},
        {"LerNossoNumeroCompleto",
         [](T& a, const ValorJson& v, const Caminho& c) { a.boleto->setLerNossoNumeroCompleto(booleano(v, c)); }},
        // Applied by CarregarConfiguracao and ParaCadaTitulo.
        {"Banco", nullptr, [](LeitorExecucao::Estado&, T&, od::value, const Caminho&) {}},
        {"Cedente", nullptr, [](LeitorExecucao::Estado&, T&, od::value, const Caminho&) {}},
        {"Titulos", nullptr, [](LeitorExecucao::Estado& e, T&, od::value, const Caminho&) { e.temTitulos = true; }},
    });
    return t;
}

}  // namespace

// Reads the whole file into bytes now, so a file that cannot be read fails at construction, before
// any parsing.
LeitorExecucao::LeitorExecucao(const std::string& caminho) : estado_(std::make_unique<Estado>()) {
    estado_->nome = caminho;
    estado_->bytes = BytesEntrada(caminho, "arquivo de execução");
}

// The same reader over bytes already in memory; nome only names the source in messages.
LeitorExecucao::LeitorExecucao(std::string_view bytes, std::string nome) : estado_(std::make_unique<Estado>()) {
    estado_->nome = std::move(nome);
    estado_->bytes = BytesEntrada(bytes);
}

LeitorExecucao::~LeitorExecucao() = default;

void LeitorExecucao::CarregarConfiguracao(TBoleto& boleto) {
    Estado& e = *estado_;
    const Caminho raiz;
    // An empty input is refused with its own message before simdjson sees it.
    if (e.bytes.size() == 0) throw ErroEntrada(e.nome + ": o arquivo de execução está vazio");
    e.documento = e.exigir(e.parser.iterate(e.bytes.vista()));
    // From here invalido can report a line and column.
    e.documentoAberto = true;
    od::json_type tipo;
    if (e.documento.type().get(tipo) || tipo != od::json_type::object)
        throw ErroEntrada(e.nome +
                          ": o arquivo de execução deve ser um objeto JSON ({\"Banco\": ..., \"Titulos\": [...]})");
    e.raiz = e.exigir(e.documento.get_object());

    // The bank, then the beneficiary, wherever they stand in the file.
    od::value banco;
    // The unordered search finds the field wherever it stands in the root. Any error other than a
    // missing field is a syntax error; a missing Banco is refused.
    const auto semBanco = e.raiz.find_field_unordered("Banco").get(banco);
    if (semBanco && semBanco != simdjson::NO_SUCH_FIELD) e.invalido(semBanco);
    if (semBanco)
        recusar(raiz.campo("Banco"), "informe o banco da conta ({\"Numero\": 341} ou {\"TipoCobranca\": \"cobItau\"})");
    tabelaBanco().aplicar(e, boleto.Banco(), banco, raiz.campo("Banco"));
    // An object that names neither a bank number nor a collection kind, such as one holding only
    // LocalPagamento, leaves the engine without a bank and is refused.
    if (boleto.Banco().TipoCobranca() == cobNenhum)
        recusar(raiz.campo("Banco"), "informe o banco da conta (Numero ou TipoCobranca)");
    od::value cedente;
    const auto semCedente = e.raiz.find_field_unordered("Cedente").get(cedente);
    if (semCedente && semCedente != simdjson::NO_SUCH_FIELD) e.invalido(semCedente);
    // The beneficiary is optional; when absent, its settings stay as the engine already has them.
    if (!semCedente) tabelaCedente().aplicar(e, boleto.Cedente(), cedente, raiz.campo("Cedente"));

    // The searches above moved the root's cursor, so it is rewound before every top-level field is
    // scanned.
    e.exigir(e.raiz.reset());
    Configuracao configuracao{&boleto, &numeroRemessa_};
    tabelaConfiguracao().aplicar(e, configuracao, e.raiz, raiz);
}

int LeitorExecucao::ParaCadaTitulo(TBoleto& boleto, const AoLer& aoLer, const AoRecusar& aoRecusar) {
    Estado& e = *estado_;
    // Depends on CarregarConfiguracao, which sets temTitulos; a run without Titulos yields 0
    // titles.
    if (!e.temTitulos) return 0;
    const Caminho raiz;
    const Caminho titulos = raiz.campo("Titulos");
    e.exigir(e.raiz.reset());
    od::value valor = e.exigir(e.raiz.find_field_unordered("Titulos"));
    od::array lista;
    // The title list must be an array; any other value is refused.
    if (valor.get_array().get(lista)) recusar(titulos, "esperada uma lista de títulos ([...])");
    int indice = 0;
    for (auto item : lista) {
        od::value titulo = e.exigir(std::move(item));
        auto novo = boleto.NovoTitulo();
        std::vector<std::string> recusas;
        // Refusals are collected only when aoRecusar is given; otherwise the first refusal is
        // thrown.
        e.recusas = aoRecusar ? &recusas : nullptr;
        try {
            tabelaTitulo().aplicar(e, *novo, titulo, titulos.item(static_cast<std::size_t>(indice)));
            // A title with any collected refusal is reported one message at a time and then
            // dropped; its index is still used up, so the indexes keep matching list positions.
            if (!recusas.empty()) {
                for (const auto& r : recusas) aoRecusar(indice, r);
                ++indice;
                continue;
            }
        } catch (const std::exception& erro) {
            // A file that is not JSON cannot be read on past the fault.
            if (!aoRecusar || dynamic_cast<const ErroJsonInvalido*>(&erro) ||
                (!dynamic_cast<const ErroEntrada*>(&erro) && !dynamic_cast<const EBoleto*>(&erro)))
                throw;
            for (const auto& r : recusas) aoRecusar(indice, r);
            // The refusals collected before the throw are reported first, then the error that
            // ended the title.
            aoRecusar(indice, erro.what());
            ++indice;
            continue;
        }
        // Each accepted title is handed over with its position in the list.
        aoLer(std::move(novo), indice++);
    }
    // The count covers every list item, accepted or refused.
    return indice;
}

}  // namespace cobrantex::cli
