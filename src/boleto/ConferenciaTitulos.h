#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "EBoleto.h"

// The check every boleto and every remittance goes through before anything is
// built: a value that the bank's records or the bar code would cut, turn into
// zeros, or silently leave out is refused here, naming the title, the field
// and the value. The rules are the same for every bank; the sizes come from
// the bank class (TamanhoAgencia, TamanhoConta, TamanhoCarteira,
// CarteiraNumerica, CalcularTamMaximoNossoNumero).
namespace boleto {

class TBoleto;
class TTitulo;

// What the titles are checked for. A remittance also needs every text in
// Windows-1252, and allows an empty nosso número when the bank numbers the
// titles (tbBancoEmite).
enum class FinalidadeConferencia { Boletos, Remessa };

// One value that cannot go to the bank as it is.
struct ProblemaTitulo {
    int indice = -1;     // position in ListadeBoletos; -1 for the beneficiary
    std::string titulo;  // how the clerk knows the title (IdentificacaoTitulo); empty for the beneficiary
    std::string campo;   // the property, as the run file names it: "NossoNumero", "Sacado.CNPJCPF", "Agencia"
    std::string valor;   // the value as given
    std::string motivo;  // what is wrong, in a clerk's words
    // "Título NF-10: NossoNumero "12.345" deve conter apenas números" or
    // "Cedente: Agencia "123456" tem 6 dígitos; o BANCO ITAU SA usa 4".
    std::string Mensagem() const;
};

// The error raised for a problem, carrying it whole so a caller can collect
// problems instead of stopping at the first.
class EBoletoTitulo : public EBoleto {
public:
    explicit EBoletoTitulo(ProblemaTitulo p) : EBoleto(p.Mensagem()), problema_(std::move(p)) {}
    const ProblemaTitulo& Problema() const { return problema_; }

private:
    ProblemaTitulo problema_;
};

// The document number, else Seu Número, else the nosso número, else "nº N"
// (position in the list, from 1).
std::string IdentificacaoTitulo(const TTitulo& titulo, int indice);

// Problems of the beneficiary's agency, account and document (the mandatory
// data itself is TBoleto::ChecarDadosObrigatorios).
std::vector<ProblemaTitulo> ConferirCedente(const TBoleto& boleto, FinalidadeConferencia finalidade);
// Problems of one title on its own.
std::vector<ProblemaTitulo> ConferirTitulo(const TBoleto& boleto, const TTitulo& titulo, int indice,
                                           FinalidadeConferencia finalidade);
// Two titles with one nosso número for the same instruction would be one
// title at the bank, and a return could settle either. Keeps what it has
// seen, so titles can be checked one at a time as a run streams by.
class NossoNumerosVistos {
public:
    // The problem when the title repeats the nosso número of an earlier one.
    std::optional<ProblemaTitulo> Registrar(const TTitulo& titulo, int indice);

private:
    struct Chave {
        std::uint64_t numero;
        int tipo;  // the instruction (TTipoOcorrencia)
        bool operator==(const Chave&) const = default;
    };
    struct HashChave {
        std::size_t operator()(const Chave& c) const noexcept {
            return std::hash<std::uint64_t>{}(c.numero * 31 + static_cast<std::uint64_t>(c.tipo));
        }
    };
    // number and instruction -> how the first title with them is known
    std::unordered_map<Chave, std::string, HashChave> numericos_;
    std::map<std::pair<std::string, int>, std::string> longos_;
};

// Beneficiary, every title in list order, and nosso números repeated across
// titles.
std::vector<ProblemaTitulo> ConferirTitulos(const TBoleto& boleto, FinalidadeConferencia finalidade);
// The same, raising EBoletoTitulo with the first problem.
void ChecarTitulos(const TBoleto& boleto, FinalidadeConferencia finalidade);

}  // namespace boleto
