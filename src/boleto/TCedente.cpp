#include "TCedente.h"

#include <limits>

#include "Documento.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

// Agency and account numbers are padded to the bank's length when they are a
// non-zero number that fits 32 bits. Anything else is kept as typed, and so is
// a number longer than the bank's length: a digit is never dropped here, the
// check before a boleto or a file refuses it (ConferenciaTitulos.h).
std::string ajustarAoBanco(const std::string& valor, int tamanho) {
    const auto numero = InteiroDe(valor);
    if (!numero || *numero == 0 || *numero > std::numeric_limits<std::int32_t>::max()) return valor;
    const std::string digitos = std::to_string(*numero);
    if (static_cast<int>(digitos.size()) > tamanho) return valor;
    return PreencherEsquerda(digitos, tamanho, '0');
}

}  // namespace

void TCedente::setAgencia(const std::string& valor) {
    if (valor == agencia_) return;
    agencia_ = ajustarAoBanco(valor, boleto_->Banco().TamanhoAgencia());
}

void TCedente::setConta(const std::string& valor) {
    if (valor == conta_) return;
    conta_ = ajustarAoBanco(valor, boleto_->Banco().TamanhoConta());
}

void TCedente::setCNPJCPF(const std::string& valor) {
    if (valor == cnpjCpf_) return;
    const std::string digitos = SomenteNumeros(valor);
    if (digitos.empty()) {
        cnpjCpf_.clear();
        return;
    }
    if (tipoInscricao_ == pJuridica) {
        const std::string cnpj(Direita(PreencherEsquerda(digitos, 14, '0'), 14));
        if (!validaCNPJ(cnpj)) throw EBoleto(mensagens::cnpjInvalido(valor));
        cnpjCpf_ = formataDocumento(cnpj);
    } else {
        const std::string cpf(Direita(PreencherEsquerda(digitos, 11, '0'), 11));
        if (!validaCPF(cpf)) throw EBoleto(mensagens::cpfInvalido(valor));
        cnpjCpf_ = formataDocumento(cpf);
    }
}

}  // namespace boleto
