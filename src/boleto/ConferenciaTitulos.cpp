/*
 * Checks the beneficiary and each title against the bank class's field sizes and general rules.
 * Every problem is collected as a ProblemaTitulo rather than thrown. A Conferencia binds one title
 * (or none, for the beneficiary) and its list index, and each of its helpers appends at most one
 * problem per field. ConferirTitulos runs ConferirCedente first. It then takes each title in list
 * order: ConferirTitulo, then NossoNumerosVistos, which remembers earlier nosso números across the
 * whole run. A remittance adds a Windows-1252 check of every text, and allows an empty nosso
 * número when the bank issues the titles. ChecarTitulos throws only the first problem found.
 */
#include "ConferenciaTitulos.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "Documento.h"
#include "FatorVencimento.h"
#include "TBoleto.h"
#include "Texto.h"
#include "TextoArquivo.h"

namespace boleto {

namespace {

// Pattern used to format every date shown in a message.
constexpr const char* kData = "dd/mm/yyyy";

bool digito(char c) {
    return c >= '0' && c <= '9';
}

bool soDigitos(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(), digito);
}

std::size_t quantosDigitos(std::string_view texto) {
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), digito));
}

// The digits of a number without its leading zeros ("0057" has 2).
std::size_t digitosSignificativos(std::string_view digitos) {
    // An empty or all-zero string has no non-zero digit and gives 0. "0057" gives 4 − 2 = 2.
    const std::size_t primeiro = digitos.find_first_not_of('0');
    return primeiro == std::string_view::npos ? 0 : digitos.size() - primeiro;
}

std::string quantos(std::size_t n, std::string_view singular, std::string_view plural) {
    // Only n == 1 takes the singular, so zero reads "0 dígitos".
    return std::to_string(n) + " " + std::string(n == 1 ? singular : plural);
}

// Collects the problems of one title (or of the beneficiary, without a
// title). Names are only composed when a problem is found: most titles of a
// run of 100,000 have none.
class Conferencia {
public:
    Conferencia(std::vector<ProblemaTitulo>& problemas, const TTitulo* titulo, int indice)
        : problemas_(problemas), titulo_(titulo), indice_(indice) {}

    void problema(std::string_view campo, std::string valor, std::string motivo) {
        // The beneficiary gets index -1 and an empty title. The title's identification is built
        // here only, once a problem exists.
        problemas_.push_back({titulo_ ? indice_ : -1, titulo_ ? IdentificacaoTitulo(*titulo_, indice_) : std::string(),
                              std::string(campo), std::move(valor), std::move(motivo)});
    }

    // A number the bank keeps in `tamanho` digits: digits only, never longer.
    void numero(std::string_view campo, const std::string& valor, int tamanho, const std::string& banco) {
        const std::string_view v = Aparar(valor);
        // A blank value is not reported by this check.
        if (v.empty()) return;
        if (!soDigitos(v)) return problema(campo, valor, "deve conter apenas números");
        // Leading zeros do not count against the bank's size, but the message reports the full
        // length. With tamanho 4, "00123" passes, while "012345" fails (5 significant digits) and
        // is reported as having 6. A tamanho of 0 or less turns the length check off.
        if (tamanho > 0 && digitosSignificativos(v) > static_cast<std::size_t>(tamanho))
            problema(campo, valor,
                     "tem " + quantos(v.size(), "dígito", "dígitos") + "; o " + banco + " usa " +
                         quantos(static_cast<std::size_t>(tamanho), "dígito", "dígitos"));
    }

    void naoNegativo(std::string_view campo, Money valor) {
        if (valor.isNegative()) problema(campo, valor.formatBR(), "não pode ser negativo");
    }

    // A CPF or CNPJ of the kind the person is; `exigido` for the payer, whose
    // document every registered boleto carries.
    void documento(std::string_view campo, const std::string& valor, TPessoa pessoa, bool exigido,
                   std::string_view campoPessoa) {
        const std::string_view v = Aparar(valor);
        // Punctuation is ignored when counting, so "123.456.789-09" counts as 11 digits and is
        // treated as a CPF.
        const std::size_t digitos = quantosDigitos(v);
        if (digitos == 0) {
            // Text with no digits at all is refused even when the document is optional. An empty
            // value is refused only when exigido.
            if (!v.empty()) return problema(campo, valor, "não é um CPF nem um CNPJ");
            if (exigido) problema(campo, valor, "não informado");
            return;
        }
        if (std::none_of(v.begin(), v.end(), [](char c) { return c >= '1' && c <= '9'; }))
            return problema(campo, valor, "só tem zeros; informe o CPF ou CNPJ");
        const bool cpf = digitos == 11;
        const bool cnpj = digitos == 14;
        // Any count other than 11 or 14 is neither kind, and validation is not attempted.
        if (!cpf && !cnpj)
            return problema(campo, valor,
                            "tem " + quantos(digitos, "dígito", "dígitos") + "; um CPF tem 11 e um CNPJ tem 14");
        if (cpf ? !validaCPF(v) : !validaCNPJ(v))
            return problema(campo, valor, cpf ? "não é um CPF válido" : "não é um CNPJ válido");
        // The kind mismatch is reported only for a document that already passed validation. A
        // TPessoa other than these two accepts either kind.
        if (pessoa == pFisica && cnpj)
            problema(campo, valor, "é um CNPJ, mas " + std::string(campoPessoa) + " é pessoa física (pFisica)");
        else if (pessoa == pJuridica && cpf)
            problema(campo, valor, "é um CPF, mas " + std::string(campoPessoa) + " é pessoa jurídica (pJuridica)");
    }

    void cep(std::string_view campo, const std::string& valor) {
        const std::string_view v = Aparar(valor);
        if (v.empty()) return;
        // Hyphens, dots and blanks are allowed as separators. "01310-100" has 8 digits and passes.
        for (char c : v)
            if (!digito(c) && c != '-' && c != '.' && c != ' ')
                return problema(campo, valor, "deve conter apenas números");
        if (quantosDigitos(v) != 8) problema(campo, valor, "deve ter 8 dígitos");
    }

    // A text that will be written in Windows-1252.
    void texto(std::string_view campo, const std::string& valor) { texto({}, campo, valor); }
    void texto(std::string_view prefixo, std::string_view campo, const std::string& valor) {
        // CaractereSemCp1252 gives the offending character, or zero when there is none. The prefix
        // is joined to the field name, as in "Sacado.Bairro".
        if (const char32_t c = CaractereSemCp1252(valor))
            problema(std::string(prefixo) + std::string(campo), valor,
                     "contém " + DescreverCaractere(c) +
                         ", que não existe no Windows-1252 dos arquivos do banco; troque ou apague esse caractere");
    }

private:
    // Reference to the caller's vector, which must outlive this Conferencia.
    std::vector<ProblemaTitulo>& problemas_;
    const TTitulo* titulo_;
    int indice_;
};

// The texts of a person that some bank writes into its records.
void textosDaPessoa(Conferencia& c, std::string_view prefixo, const TDadosPessoa& p) {
    c.texto(prefixo, "Logradouro", p.Logradouro());
    c.texto(prefixo, "Numero", p.Numero());
    c.texto(prefixo, "Complemento", p.Complemento());
    c.texto(prefixo, "Bairro", p.Bairro());
    c.texto(prefixo, "Cidade", p.Cidade());
    c.texto(prefixo, "UF", p.UF());
    c.texto(prefixo, "Email", p.Email());
}

void conferirNossoNumero(Conferencia& c, const TBoleto& boleto, const TTitulo& t, FinalidadeConferencia finalidade) {
    const std::string& nn = t.NossoNumero();
    const std::string_view v = Aparar(nn);
    // A bank that numbers the titles itself receives zeros in a remittance.
    const bool bancoNumera =
        finalidade == FinalidadeConferencia::Remessa && boleto.Cedente().ResponEmissao() == tbBancoEmite;
    if (v.empty()) {
        if (!bancoNumera) c.problema("NossoNumero", nn, "não informado");
        return;
    }
    if (!soDigitos(v)) return c.problema("NossoNumero", nn, "deve conter apenas números");
    TBancoClass& banco = boleto.Banco().BancoClass();
    // The limit comes from the bank class and may depend on the wallet, the number itself and the
    // agreement.
    const int maximo = banco.CalcularTamMaximoNossoNumero(t.Carteira(), std::string(v), boleto.Cedente().Convenio());
    if (digitosSignificativos(v) > static_cast<std::size_t>(maximo))
        return c.problema("NossoNumero", nn,
                          "tem " + quantos(v.size(), "dígito", "dígitos") + "; o " + banco.Nome() + " usa até " +
                              quantos(static_cast<std::size_t>(maximo), "dígito", "dígitos"));
    // Runs after the length check, so "0000" is refused as zero unless the bank numbers the
    // titles.
    if (digitosSignificativos(v) == 0 && !bancoNumera) c.problema("NossoNumero", nn, "não pode ser zero");
}

void conferirCarteira(Conferencia& c, const TBoleto& boleto, const TTitulo& t) {
    const TBancoClass& banco = boleto.Banco().BancoClass();
    const int tamanho = banco.TamanhoCarteira();
    // A bank class reporting no wallet size skips every wallet check, empty wallets included.
    if (tamanho <= 0) return;  // a bank without wallets in its layout
    const std::string_view v = Aparar(t.Carteira());
    if (v.empty()) return c.problema("Carteira", t.Carteira(), "não informada");
    // A numeric wallet follows the number rules, so leading zeros are free. A non-numeric one is
    // measured on its trimmed length.
    if (banco.CarteiraNumerica()) return c.numero("Carteira", t.Carteira(), tamanho, banco.Nome());
    if (v.size() > static_cast<std::size_t>(tamanho))
        c.problema("Carteira", t.Carteira(),
                   "tem " + quantos(v.size(), "caractere", "caracteres") + "; o " + banco.Nome() + " usa " +
                       quantos(static_cast<std::size_t>(tamanho), "caractere", "caracteres"));
}

// Protest or negativation: a term that a writer would silently leave out.
void conferirPrazo(Conferencia& c, const TTitulo& t, const char* campoDias, int dias, const char* campoData,
                   Date data) {
    if (dias < 0) return c.problema(campoDias, std::to_string(dias), "não pode ser negativo");
    // No days and no date means no protest or negativation, so nothing is checked.
    if (dias == 0 && data.isNull()) return;
    // Days given with no due date still need one, because the term counts from it.
    if (t.Vencimento().isNull()) {
        if (data.isNull())
            c.problema(campoDias, std::to_string(dias), "exige o Vencimento do título");
        else
            c.problema(campoData, data.format(kData), "exige o Vencimento do título");
        return;
    }
    // The date must fall strictly after the due date: a date equal to the due date is refused.
    // Positive days with no date and a due date present raise nothing.
    if (!data.isNull() && data <= t.Vencimento())
        c.problema(campoData, data.format(kData),
                   "deve ser posterior ao vencimento (" + t.Vencimento().format(kData) + ")");
}

}  // namespace

std::string ProblemaTitulo::Mensagem() const {
    // Gives "Cedente: " for the beneficiary and "Título X: " for a title, then the field. The
    // quoted value is left out when it is empty.
    std::string m = indice < 0 ? std::string("Cedente: ") : "Título " + titulo + ": ";
    m += campo;
    if (!valor.empty()) m += " \"" + valor + "\"";
    return m + " " + motivo;
}

std::string IdentificacaoTitulo(const TTitulo& t, int indice) {
    // Blanks are trimmed only for the test; the value is returned as given.
    if (!Aparar(t.NumeroDocumento()).empty()) return t.NumeroDocumento();
    if (!Aparar(t.SeuNumero()).empty()) return t.SeuNumero();
    if (!Aparar(t.NossoNumero()).empty()) return t.NossoNumero();
    return "nº " + std::to_string(indice + 1);
}

std::vector<ProblemaTitulo> ConferirCedente(const TBoleto& boleto, FinalidadeConferencia finalidade) {
    std::vector<ProblemaTitulo> problemas;
    Conferencia c(problemas, nullptr, -1);
    const TCedente& ced = boleto.Cedente();
    const TBancoClass& banco = boleto.Banco().BancoClass();
    c.numero("Agencia", ced.Agencia(), banco.TamanhoAgencia(), banco.Nome());
    c.numero("Conta", ced.Conta(), banco.TamanhoConta(), banco.Nome());
    // The beneficiary's document is not required, but a malformed one is still reported.
    c.documento("CNPJCPF", ced.CNPJCPF(), ced.TipoInscricao(), false, "TipoInscricao");
    if (finalidade == FinalidadeConferencia::Remessa) {
        c.texto("Nome", ced.Nome());
        c.texto("FantasiaCedente", ced.FantasiaCedente());
        c.texto("Logradouro", ced.Logradouro());
        c.texto("NumeroRes", ced.NumeroRes());
        c.texto("Complemento", ced.Complemento());
        c.texto("Bairro", ced.Bairro());
        c.texto("Cidade", ced.Cidade());
        c.texto("UF", ced.UF());
    }
    return problemas;
}

std::vector<ProblemaTitulo> ConferirTitulo(const TBoleto& boleto, const TTitulo& t, int indice,
                                           FinalidadeConferencia finalidade) {
    std::vector<ProblemaTitulo> problemas;
    Conferencia c(problemas, &t, indice);

    conferirCarteira(c, boleto, t);
    conferirNossoNumero(c, boleto, t, finalidade);

    // A null due date is allowed; only one earlier than the first date the bar-code factor can
    // encode is refused.
    if (!t.Vencimento().isNull() && t.Vencimento() < MenorVencimentoComFator())
        c.problema("Vencimento", t.Vencimento().format(kData),
                   "não cabe no código de barras: o fator de vencimento só representa datas a partir de " +
                       MenorVencimentoComFator().format(kData));

    const std::pair<const char*, Money> valores[] = {
        {"ValorDocumento", t.ValorDocumento()},
        {"ValorAbatimento", t.ValorAbatimento()},
        {"ValorDesconto", t.ValorDesconto()},
        {"ValorDesconto2", t.ValorDesconto2()},
        {"ValorDescontoAntDia", t.ValorDescontoAntDia()},
        {"ValorMoraJuros", t.ValorMoraJuros()},
        {"PercentualMulta", t.PercentualMulta()},
        {"ValorIOF", t.ValorIOF()},
        {"ValorDespesaCobranca", t.ValorDespesaCobranca()},
        {"ValorOutrasDespesas", t.ValorOutrasDespesas()},
        {"ValorOutrosCreditos", t.ValorOutrosCreditos()},
        {"ValorMinPagamento", t.ValorMinPagamento()},
        {"ValorMaxPagamento", t.ValorMaxPagamento()},
        {"PercentualMinPagamento", t.PercentualMinPagamento()},
        {"PercentualMaxPagamento", t.PercentualMaxPagamento()},
    };
    // Every amount and percentage listed above must be zero or more.
    for (const auto& [campo, valor] : valores) c.naoNegativo(campo, valor);

    conferirPrazo(c, t, "DiasDeProtesto", t.DiasDeProtesto(), "DataProtesto", t.DataProtesto());
    conferirPrazo(c, t, "DiasDeNegativacao", t.DiasDeNegativacao(), "DataNegativacao", t.DataNegativacao());

    const TSacado& s = t.Sacado();
    const TSacadoAvalista& a = s.SacadoAvalista();
    // The payer's document is required; the guarantor's is checked only when given.
    c.documento("Sacado.CNPJCPF", s.CNPJCPF(), s.Pessoa(), true, "Sacado.Pessoa");
    c.documento("Sacado.SacadoAvalista.CNPJCPF", a.CNPJCPF(), a.Pessoa(), false, "Sacado.SacadoAvalista.Pessoa");
    c.cep("Sacado.CEP", s.CEP());
    c.cep("Sacado.SacadoAvalista.CEP", a.CEP());

    if (finalidade == FinalidadeConferencia::Remessa) {
        c.texto("NumeroDocumento", t.NumeroDocumento());
        c.texto("SeuNumero", t.SeuNumero());
        c.texto("EspecieDoc", t.EspecieDoc());
        c.texto("LocalPagamento", t.LocalPagamento());
        c.texto("UsoBanco", t.UsoBanco());
        c.texto("Instrucao1", t.Instrucao1());
        c.texto("Instrucao2", t.Instrucao2());
        c.texto("Instrucao3", t.Instrucao3());
        c.texto("TextoLivre", t.TextoLivre());
        for (std::size_t i = 0; i < t.Mensagem().size(); ++i)
            if (CaractereSemCp1252(t.Mensagem()[i])) c.texto("Mensagem[" + std::to_string(i) + "]", t.Mensagem()[i]);
        c.texto("Sacado.", "NomeSacado", s.NomeSacado());
        textosDaPessoa(c, "Sacado.", s);
        c.texto("Sacado.SacadoAvalista.", "NomeAvalista", a.NomeAvalista());
        textosDaPessoa(c, "Sacado.SacadoAvalista.", a);
    }
    return problemas;
}

std::optional<ProblemaTitulo> NossoNumerosVistos::Registrar(const TTitulo& t, int indice) {
    // Numbers are compared by value ("00123" is 123); empty, zero and
    // malformed numbers are refused on their own.
    std::string_view nn = Aparar(t.NossoNumero());
    // Empty, non-digit or all-zero numbers are already reported by ConferirTitulo, so they are not
    // tracked here.
    if (nn.empty() || !soDigitos(nn) || digitosSignificativos(nn) == 0) return std::nullopt;
    // Leading zeros are dropped, so "00123" and "123" become the same key.
    nn.remove_prefix(nn.size() - digitosSignificativos(nn));
    // The instruction type is part of the key: one nosso número used with two different
    // instructions is not a repeat.
    const int tipo = static_cast<int>(t.OcorrenciaOriginal().Tipo());
    const std::string* primeiro = nullptr;
    // Eighteen digits is at most 10^18 − 1, which fits in 64 bits without overflow. Longer numbers
    // are compared as strings in longos_.
    if (nn.size() <= 18) {
        std::uint64_t numero = 0;
        for (char c : nn) numero = numero * 10 + static_cast<std::uint64_t>(c - '0');
        const auto [onde, novo] = numericos_.try_emplace({numero, tipo}, IdentificacaoTitulo(t, indice));
        // try_emplace keeps the first title's identification, so each later repeat names that
        // first title.
        if (novo) return std::nullopt;
        primeiro = &onde->second;
    } else {  // beyond 18 digits; no bank has them
        const auto [onde, novo] = longos_.try_emplace({std::string(nn), tipo}, IdentificacaoTitulo(t, indice));
        if (novo) return std::nullopt;
        primeiro = &onde->second;
    }
    return ProblemaTitulo{indice, IdentificacaoTitulo(t, indice), "NossoNumero", t.NossoNumero(),
                          "repete o do título " + *primeiro};
}

std::vector<ProblemaTitulo> ConferirTitulos(const TBoleto& boleto, FinalidadeConferencia finalidade) {
    std::vector<ProblemaTitulo> problemas = ConferirCedente(boleto, finalidade);
    NossoNumerosVistos vistos;
    int indice = 0;
    for (const auto& t : boleto.ListadeBoletos()) {
        // Each title's own problems come before its duplicate check, preserving list order in the
        // result.
        for (auto& p : ConferirTitulo(boleto, *t, indice, finalidade)) problemas.push_back(std::move(p));
        if (auto repetido = vistos.Registrar(*t, indice)) problemas.push_back(std::move(*repetido));
        ++indice;
    }
    return problemas;
}

void ChecarTitulos(const TBoleto& boleto, FinalidadeConferencia finalidade) {
    std::vector<ProblemaTitulo> problemas = ConferirTitulos(boleto, finalidade);
    // Only the first problem is raised and the rest are dropped; callers wanting all of them use
    // ConferirTitulos.
    if (!problemas.empty()) throw EBoletoTitulo(std::move(problemas.front()));
}

}  // namespace boleto
