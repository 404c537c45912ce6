#include "EntradaJson.h"

#include <functional>
#include <vector>

#include "boleto/BancoRegistro.h"

namespace cobrantex::cli {

using namespace boleto;

namespace {

// One field of an engine object: its JSON name and how it is applied.
template <typename Alvo>
struct Campo {
    const char* nome;
    std::function<void(Alvo&, const Json&, const std::string&)> aplicar;
};

// Checks that the object has only known fields, then applies the present ones
// in the table's order.
template <typename Alvo>
void aplicar(const std::vector<Campo<Alvo>>& campos, Alvo& alvo, const Json& objeto, const std::string& caminho) {
    if (!objeto.is_object()) recusar(caminho, "esperado um objeto");
    for (const auto& [nome, valor] : objeto.items()) {
        bool conhecido = false;
        for (const auto& c : campos) conhecido = conhecido || nome == c.nome;
        if (!conhecido) recusar(caminho.empty() ? nome : caminho + "." + nome, "campo desconhecido");
    }
    for (const auto& c : campos)
        if (objeto.contains(c.nome))
            c.aplicar(alvo, objeto.at(c.nome), caminho.empty() ? c.nome : caminho + "." + c.nome);
}

#define CAMPO_TEXTO(Tipo, Nome)                                                                \
    Campo<Tipo> {                                                                              \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.set##Nome(texto(j, p)); } \
    }
#define CAMPO_DATA(Tipo, Nome)                                                                \
    Campo<Tipo> {                                                                             \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.set##Nome(data(j, p)); } \
    }
#define CAMPO_DINHEIRO(Tipo, Nome)                                                                \
    Campo<Tipo> {                                                                                 \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.set##Nome(dinheiro(j, p)); } \
    }
#define CAMPO_INTEIRO(Tipo, Nome)                                                                \
    Campo<Tipo> {                                                                                \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.set##Nome(inteiro(j, p)); } \
    }
#define CAMPO_BOOLEANO(Tipo, Nome)                                                                \
    Campo<Tipo> {                                                                                 \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.set##Nome(booleano(j, p)); } \
    }
#define CAMPO_ENUM(Tipo, Nome, Enum)                                                                      \
    Campo<Tipo> {                                                                                         \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.set##Nome(enumeracao<Enum>(j, p)); } \
    }
#define CAMPO_LISTA(Tipo, Nome)                                                               \
    Campo<Tipo> {                                                                             \
#Nome, [](Tipo & a, const Json& j, const std::string& p) { a.Nome() = linhas(j, p); } \
    }

// The fields that the payer and the guarantor share (TDadosPessoa).
template <typename T>
std::vector<Campo<T>> camposPessoa() {
    return {
        CAMPO_ENUM(T, Pessoa, TPessoa), CAMPO_TEXTO(T, CNPJCPF),     CAMPO_TEXTO(T, Logradouro),
        CAMPO_TEXTO(T, Numero),         CAMPO_TEXTO(T, Complemento), CAMPO_TEXTO(T, Bairro),
        CAMPO_TEXTO(T, Cidade),         CAMPO_TEXTO(T, UF),          CAMPO_TEXTO(T, CEP),
        CAMPO_TEXTO(T, Email),          CAMPO_TEXTO(T, Fone),
    };
}

const std::vector<Campo<TSacadoAvalista>>& camposAvalista() {
    using T = TSacadoAvalista;
    static const std::vector<Campo<T>> campos = [] {
        auto c = camposPessoa<T>();
        c.push_back(CAMPO_TEXTO(T, NomeAvalista));
        c.push_back(CAMPO_TEXTO(T, InscricaoNr));
        return c;
    }();
    return campos;
}

const std::vector<Campo<TSacado>>& camposSacado() {
    using T = TSacado;
    static const std::vector<Campo<T>> campos = [] {
        auto c = camposPessoa<T>();
        c.push_back(CAMPO_TEXTO(T, NomeSacado));
        c.push_back(CAMPO_TEXTO(T, Avalista));
        c.push_back({"SacadoAvalista", [](T& s, const Json& j, const std::string& p) {
                         aplicar(camposAvalista(), s.SacadoAvalista(), j, p);
                     }});
        return c;
    }();
    return campos;
}

const std::vector<Campo<TTitulo>>& camposTitulo() {
    using T = TTitulo;
    // The wallet goes before the nosso número (its length may depend on the
    // wallet) and the due date before protest and negativation.
    static const std::vector<Campo<T>> campos = {
        CAMPO_TEXTO(T, Carteira),
        CAMPO_TEXTO(T, NossoNumero),
        CAMPO_TEXTO(T, NumeroDocumento),
        CAMPO_TEXTO(T, SeuNumero),
        CAMPO_DATA(T, Vencimento),
        CAMPO_DATA(T, DataDocumento),
        CAMPO_DATA(T, DataProcessamento),
        CAMPO_DINHEIRO(T, ValorDocumento),
        CAMPO_TEXTO(T, EspecieDoc),
        CAMPO_TEXTO(T, EspecieMod),
        CAMPO_ENUM(T, Aceite, TAceiteTitulo),
        CAMPO_TEXTO(T, LocalPagamento),
        CAMPO_TEXTO(T, UsoBanco),
        CAMPO_ENUM(T, CarteiraEnvio, TCarteiraEnvio),
        CAMPO_ENUM(T, CaracTitulo, TCaracTitulo),
        CAMPO_ENUM(T, CodigoMoraJuros, TCodigoJuros),
        CAMPO_TEXTO(T, CodigoMora),
        CAMPO_DINHEIRO(T, ValorMoraJuros),
        CAMPO_DATA(T, DataMoraJuros),
        CAMPO_ENUM(T, CodigoMulta, TCodigoMulta),
        CAMPO_DINHEIRO(T, PercentualMulta),
        CAMPO_BOOLEANO(T, MultaValorFixo),
        CAMPO_DATA(T, DataMulta),
        CAMPO_ENUM(T, CodigoNegativacao, TCodigoNegativacao),
        CAMPO_ENUM(T, TipoDiasProtesto, TTipoDiasIntrucao),
        CAMPO_INTEIRO(T, DiasDeProtesto),
        CAMPO_DATA(T, DataProtesto),
        CAMPO_ENUM(T, TipoDiasNegativacao, TTipoDiasIntrucao),
        CAMPO_INTEIRO(T, DiasDeNegativacao),
        CAMPO_DATA(T, DataNegativacao),
        CAMPO_ENUM(T, CodigoDesconto, TCodigoDesconto),
        CAMPO_ENUM(T, TipoDesconto, TTipoDesconto),
        CAMPO_DINHEIRO(T, ValorDesconto),
        CAMPO_DATA(T, DataDesconto),
        CAMPO_ENUM(T, TipoDesconto2, TTipoDesconto),
        CAMPO_DINHEIRO(T, ValorDesconto2),
        CAMPO_DATA(T, DataDesconto2),
        CAMPO_DINHEIRO(T, ValorDescontoAntDia),
        CAMPO_DINHEIRO(T, ValorAbatimento),
        CAMPO_DATA(T, DataAbatimento),
        CAMPO_DINHEIRO(T, ValorIOF),
        CAMPO_DINHEIRO(T, ValorDespesaCobranca),
        CAMPO_DINHEIRO(T, ValorOutrasDespesas),
        CAMPO_DATA(T, DataBaixa),
        CAMPO_DATA(T, DataLimitePagto),
        CAMPO_TEXTO(T, Instrucao1),
        CAMPO_TEXTO(T, Instrucao2),
        CAMPO_TEXTO(T, Instrucao3),
        CAMPO_LISTA(T, Mensagem),
        CAMPO_LISTA(T, Informativo),
        CAMPO_LISTA(T, Detalhamento),
        CAMPO_INTEIRO(T, TotalParcelas),
        CAMPO_INTEIRO(T, Parcela),
        CAMPO_TEXTO(T, CodigoGeracao),
        CAMPO_TEXTO(T, TextoLivre),
        CAMPO_TEXTO(T, Competencia),
        CAMPO_TEXTO(T, Referencia),
        {"OcorrenciaOriginal",
         [](T& t, const Json& j, const std::string& p) {
             if (!j.is_object()) recusar(p, "esperado um objeto");
             for (const auto& [nome, valor] : j.items())
                 if (nome != "Tipo") recusar(p + "." + nome, "campo desconhecido");
             if (j.contains("Tipo"))
                 t.OcorrenciaOriginal().setTipo(enumeracao<TTipoOcorrencia>(j.at("Tipo"), p + ".Tipo"));
         }},
        {"Sacado", [](T& t, const Json& j, const std::string& p) { aplicar(camposSacado(), t.Sacado(), j, p); }},
    };
    return campos;
}

const std::vector<Campo<TCedente>>& camposCedente() {
    using T = TCedente;
    // The person kind goes before the document (it decides CPF or CNPJ).
    static const std::vector<Campo<T>> campos = {
        CAMPO_TEXTO(T, Nome),
        CAMPO_TEXTO(T, FantasiaCedente),
        CAMPO_ENUM(T, TipoInscricao, TPessoa),
        CAMPO_TEXTO(T, CNPJCPF),
        CAMPO_TEXTO(T, CodigoCedente),
        CAMPO_TEXTO(T, CodigoTransmissao),
        CAMPO_TEXTO(T, Agencia),
        CAMPO_TEXTO(T, AgenciaDigito),
        CAMPO_TEXTO(T, Conta),
        CAMPO_TEXTO(T, ContaDigito),
        CAMPO_TEXTO(T, DigitoVerificadorAgenciaConta),
        CAMPO_TEXTO(T, Modalidade),
        CAMPO_TEXTO(T, Convenio),
        CAMPO_TEXTO(T, Operacao),
        CAMPO_ENUM(T, TipoCarteira, TTipoCarteira),
        CAMPO_ENUM(T, ResponEmissao, TResponEmissao),
        CAMPO_ENUM(T, CaracTitulo, TCaracTitulo),
        CAMPO_ENUM(T, IdentDistribuicao, TIdentDistribuicao),
        CAMPO_TEXTO(T, Logradouro),
        CAMPO_TEXTO(T, NumeroRes),
        CAMPO_TEXTO(T, Complemento),
        CAMPO_TEXTO(T, Bairro),
        CAMPO_TEXTO(T, Cidade),
        CAMPO_TEXTO(T, UF),
        CAMPO_TEXTO(T, CEP),
        CAMPO_TEXTO(T, Telefone),
        {"TipoDocumento",
         [](T& c, const Json& j, const std::string& p) {
             const int v = inteiro(j, p);
             if (v < 0 || v > 9) recusar(p, "esperado um dígito de 0 a 9");
             c.setTipoDocumento(static_cast<std::uint8_t>(v));
         }},
    };
    return campos;
}

const std::vector<Campo<TBanco>>& camposBanco() {
    using T = TBanco;
    static const std::vector<Campo<T>> campos = {
        CAMPO_ENUM(T, TipoCobranca, TTipoCobranca),
        {"Numero", [](T& b, const Json& j,
                      const std::string& p) { b.setTipoCobranca(BancoRegistro::GetTipoCobranca(inteiro(j, p))); }},
        CAMPO_TEXTO(T, LocalPagamento),
    };
    return campos;
}

const std::vector<Campo<TBoleto>>& camposBoleto(bool comTitulos) {
    using T = TBoleto;
    static const auto titulos = [](T& b, const Json& j, const std::string& p) {
        if (!j.is_array()) recusar(p, "esperada uma lista de títulos");
        for (std::size_t i = 0; i < j.size(); ++i)
            aplicar(camposTitulo(), b.CriarTituloNaLista(), j[i], p + "[" + std::to_string(i) + "]");
    };
    static const auto montar = [](bool incluirTitulos) {
        std::vector<Campo<T>> campos = {
            {"Banco", [](T& b, const Json& j, const std::string& p) { aplicar(camposBanco(), b.Banco(), j, p); }},
            CAMPO_ENUM(T, LayoutRemessa, TLayoutRemessa),
            CAMPO_INTEIRO(T, NumeroArquivo),
            CAMPO_TEXTO(T, NomeArqRemessa),
            CAMPO_TEXTO(T, DirArqRemessa),
            CAMPO_BOOLEANO(T, Homologacao),
            CAMPO_BOOLEANO(T, RemoveAcentosArqRemessa),
            CAMPO_BOOLEANO(T, ImprimirMensagemPadrao),
            CAMPO_BOOLEANO(T, LerNossoNumeroCompleto),
            {"Cedente", [](T& b, const Json& j, const std::string& p) { aplicar(camposCedente(), b.Cedente(), j, p); }},
        };
        campos.push_back({"Titulos", incluirTitulos ? std::function<void(T&, const Json&, const std::string&)>(titulos)
                                                    : [](T&, const Json&, const std::string&) {}});
        return campos;
    };
    static const std::vector<Campo<T>> com = montar(true), sem = montar(false);
    return comTitulos ? com : sem;
}

}  // namespace

void CarregarExecucao(const Json& execucao, TBoleto& boleto, bool comTitulos) {
    aplicar(camposBoleto(comTitulos), boleto, execucao, "");
}

}  // namespace cobrantex::cli
