/*
 * Implements a title's setters, its lazily allocated parts and single-title printing. The payer
 * and the rarely used fields live in blocks created on the first write, while const reads fall
 * back to shared static empty objects. Setters check or pad values against the title's bank as it
 * is at call time. Protest and negativation go through PrazoTitulo with the current due date, and
 * setVencimento passes each new due date on to both. Printing one title marks its list index on
 * the print component and resets the index to -1 afterwards, also on error.
 */
#include "TTitulo.h"

#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoleto.h"
#include "TBoletoPrinterClass.h"
#include "Texto.h"

namespace boleto {

namespace {

// Bank codes are one character of the accepted set.
bool codigoAceito(const std::string& valor, const std::string& aceitos) {
    // Exactly one character is accepted: "" and "22" fail even when their characters are in the
    // set, and an empty set rejects everything.
    return valor.size() == 1 && aceitos.find(valor[0]) != std::string::npos;
}

}  // namespace

// A single shared empty block, built on first use, that every title without its own block reads
// from.
const TTituloRaros& TTituloRaros::Vazios() {
    static const TTituloRaros vazios;
    return vazios;
}

// Created on the first write; later writes reuse the same block.
TTituloRaros& TTitulo::RarosParaEscrita() {
    if (!raros_) raros_ = std::make_unique<TTituloRaros>();
    return *raros_;
}

// The non-const overload allocates, so even a plain read through a non-const title creates a
// payer; reading through a const title does not.
TSacado& TTitulo::Sacado() {
    if (!sacado_) sacado_ = std::make_unique<TSacado>();
    return *sacado_;
}

const TSacado& TTitulo::Sacado() const {
    // Shared read-only empty payer for titles that never wrote one.
    static const TSacado nenhum;
    return sacado_ ? *sacado_ : nenhum;
}

std::string TTitulo::CodigoLiquidacaoDescricao() const {
    const std::string& definida = Raros().codigoLiquidacaoDescricao_;
    // A text that was set wins; with no text set and no code, the empty text is returned without
    // asking the bank.
    if (!definida.empty() || codigoLiquidacao_.empty()) return definida;
    return boleto_->Banco().BancoClass().DescricaoCanalLiquidacao(codigoLiquidacao_);
}

TTitulo::TTitulo(TBoleto& boleto) : boleto_(&boleto) {
    localPagamento_ = boleto.Banco().LocalPagamento();
    especieDoc_ = "DM";
    aceite_ = atNao;
    dataProcessamento_ = boleto.Relogio().today();
    // The sending wallet is the beneficiary only when the beneficiary's ResponEmissao is
    // tbCliEmite, otherwise the bank; like LocalPagamento and CaracTitulo, it is copied once here.
    carteiraEnvio_ = boleto.Cedente().ResponEmissao() != tbCliEmite ? tceBanco : tceCedente;
    codigoDesconto_ = cdSemDesconto;
    codigoMoraJuros_ = cjValorDia;
    codigoMulta_ = cmValorFixo;
    codigoNegativacao_ = cnNenhum;
    tipoDesconto_ = tdNaoConcederDesconto;
    tipoDesconto2_ = tdNaoConcederDesconto;
    tipoImpressao_ = tipNormal;
    caracTitulo_ = boleto.Cedente().CaracTitulo();
    tipoPagamento_ = tpAceita_Qualquer_Valor;
}

void TTitulo::setVencimento(Date valor) {
    // Setting the same date returns early, so neither span is recomputed.
    if (valor == vencimento_) return;
    vencimento_ = valor;
    protesto_.Recalcular(vencimento_);
    negativacao_.Recalcular(vencimento_);
}

void TTitulo::setNossoNumero(const std::string& valor) {
    const std::string_view aparado = Aparar(valor);
    // Empty stays empty and anything but digits stays as typed: turning "abc"
    // into zeros or "12.345" into 12345 would send a number nobody chose. A
    // boleto or a file refuses both (ConferenciaTitulos.h).
    if (aparado.empty() || SomenteNumeros(aparado).size() != aparado.size()) {
        // The untrimmed value is kept: " 12.a " is stored with its blanks.
        nossoNumero_ = aparado.empty() ? std::string() : valor;
        return;
    }
    const std::string digitos(aparado);
    // The maximum depends on the current wallet, so Carteira must be set before NossoNumero for
    // the right length.
    const int maximo = boleto_->Banco().CalcularTamMaximoNossoNumero(carteira_, digitos, boleto_->Cedente().Convenio());
    // Throws before assigning, so the old number survives.
    if (static_cast<int>(digitos.size()) > maximo) throw EBoleto(mensagens::tamanhoMaximoNossoNumero(maximo));
    // With a maximum of 11, "123" becomes "00000000123".
    nossoNumero_ = PreencherEsquerda(digitos, maximo, '0');
}

void TTitulo::setCarteira(const std::string& valor) {
    if (valor == carteira_) return;
    const auto numero = InteiroDe(valor);
    const int tamanho = boleto_->Banco().TamanhoCarteira();
    // A bank without a wallet length keeps the wallet as typed: padding to
    // zero characters would erase it. A number longer than the bank's wallet
    // is kept whole too, for the check before a boleto or a file to refuse.
    const std::string digitos = numero ? std::to_string(*numero) : std::string();
    // With a wallet length of 3, "9" becomes "009"; "0", "1234", texts that are not numbers, and
    // any value when the bank's length is 0 are stored as given.
    if (numero && *numero > 0 && *numero <= 0x7FFFFFFF && tamanho > 0 && static_cast<int>(digitos.size()) <= tamanho)
        carteira_ = PreencherEsquerda(digitos, tamanho, '0');
    else
        carteira_ = valor;
}

void TTitulo::setDataProtesto(Date valor) {
    // The span gets the current due date; the next setVencimento recomputes it.
    protesto_.DefinirData(valor, vencimento_);
}
void TTitulo::setDiasDeProtesto(int valor) {
    protesto_.DefinirDias(valor, vencimento_);
}
void TTitulo::setTipoDiasProtesto(TTipoDiasIntrucao valor) {
    protesto_.DefinirTipo(valor, vencimento_);
}
void TTitulo::setDataNegativacao(Date valor) {
    negativacao_.DefinirData(valor, vencimento_);
}
void TTitulo::setDiasDeNegativacao(int valor) {
    negativacao_.DefinirDias(valor, vencimento_);
}
void TTitulo::setTipoDiasNegativacao(TTipoDiasIntrucao valor) {
    negativacao_.DefinirTipo(valor, vencimento_);
}

void TTitulo::setParcela(int valor) {
    const TBoletoPrinterClass* printer = boleto_->BoletoPrinter();
    // The check applies only with a carnê layout linked; as TotalParcelas starts at 0, setting
    // Parcela 1 first raises there, so set the total first.
    if (printer && printer->LayoutCarne() && valor > totalParcelas_)
        throw EBoleto(std::string(mensagens::kParcelaMaiorQueTotal));
    parcela_ = valor;
}

void TTitulo::setTotalParcelas(int valor) {
    const TBoletoPrinterClass* printer = boleto_->BoletoPrinter();
    // With a carnê layout linked, lowering the total below the current instalment raises and keeps
    // the old total.
    if (printer && printer->LayoutCarne() && valor < parcela_)
        throw EBoleto(std::string(mensagens::kTotalMenorQueParcela));
    totalParcelas_ = valor;
}

void TTitulo::setCodigoMora(const std::string& valor) {
    if (valor == codigoMora_) return;
    if (!codigoAceito(valor, boleto_->Banco().CodigosMoraAceitos()))
        throw EBoleto(std::string(mensagens::kCodigoMoraNaoPermitido));
    codigoMora_ = valor;
}

void TTitulo::setCodigoGeracao(const std::string& valor) {
    // Re-setting the current value skips the bank check, so the default "2" is kept even if the
    // bank does not list it.
    if (valor == codigoGeracao_) return;
    if (!codigoAceito(valor, boleto_->Banco().CodigosGeracaoAceitos()))
        throw EBoleto(std::string(mensagens::kCodigoGeracaoInvalido));
    codigoGeracao_ = valor;
}

TDadosNFe& TTitulo::CriarNFeNaLista() {
    // Each call appends a new invoice owned by the list; the reference stays valid while the
    // element is in the list, since growth moves only the pointers.
    nfes_.push_back(std::make_unique<TDadosNFe>());
    return *nfes_.back();
}

namespace {

// Prints one title: the print component prints only the title at the index
// and is always set back to the whole list, also on error.
template <typename Acao>
void imprimirSozinho(TBoleto& boleto, const TTitulo* titulo, Acao acao) {
    TBoletoPrinterClass* printer = boleto.BoletoPrinter();
    if (!printer) throw EBoleto(std::string(mensagens::kSemBoletoPrinter));
    // An empty list raises even though this title exists, since printing selects the title by its
    // list index.
    if (boleto.ListadeBoletos().empty()) throw EBoleto(std::string(mensagens::kListaSemTitulos));
    printer->IndiceImprimirIndividual = boleto.ListadeBoletos().IndexOf(titulo);
    try {
        acao(boleto);
    } catch (...) {
        printer->IndiceImprimirIndividual = -1;
        throw;
    }
    printer->IndiceImprimirIndividual = -1;
}

}  // namespace

void TTitulo::Imprimir() {
    // The lambda lets Imprimir and GerarPDF share the index handling.
    imprimirSozinho(*boleto_, this, [](TBoleto& b) { b.Imprimir(); });
}

void TTitulo::GerarPDF() {
    imprimirSozinho(*boleto_, this, [](TBoleto& b) { b.GerarPDF(); });
}

}  // namespace boleto
