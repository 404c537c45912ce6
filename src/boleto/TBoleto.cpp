/*
 * Implements the boleto engine. It owns the title list, the beneficiary and the bank, keeps a
 * two-way, non-owning link to a print component, and validates data before handing output to that
 * component. Each output method first checks that a printer is linked. It then checks the
 * beneficiary's required fields and the titles about to be printed: all of them, or the one chosen
 * by the printer's IndiceImprimirIndividual. Only then does it call the printer. Both sides
 * maintain the link, so each object clears the other's pointer when it is detached or destroyed.
 */
#include "TBoleto.h"

#include <cstdlib>

#include "BancoRegistro.h"
#include "ConferenciaTitulos.h"
#include "EBoleto.h"
#include "Mensagens.h"
#include "TBoletoPrinterClass.h"
#include "Texto.h"

namespace boleto {

// Returns the new title's index, which is always the last position of the list.
int TListadeBoletos::Add(std::unique_ptr<TTitulo> titulo) {
    titulos_.push_back(std::move(titulo));
    return Count() - 1;
}

// Compares addresses, not contents. A pointer that is not one of the owned titles, nullptr
// included, gives -1.
int TListadeBoletos::IndexOf(const TTitulo* titulo) const {
    for (std::size_t i = 0; i < titulos_.size(); ++i)
        if (titulos_[i].get() == titulo) return static_cast<int>(i);
    return -1;
}

// The beneficiary and the bank both receive a reference to this engine. The clock starts as the
// system clock and the remittance layout as c400.
TBoleto::TBoleto()
    : relogio_(&Clock::system()), cedente_(std::make_unique<TCedente>(*this)), banco_(std::make_unique<TBanco>(*this)) {
    layoutRemessa_ = c400;
}

TBoleto::~TBoleto() {
    // Titles refer to the engine; they go before the bank and beneficiary.
    lista_.Clear();
    // Detaching here clears the printer's back pointer, so it does not point at a destroyed
    // engine.
    setBoletoPrinter(nullptr);
}

// Keeps both pointers consistent. The old printer loses its engine, and a printer taken from
// another engine is removed from that engine. Then the new pair point at each other. nullptr only
// detaches, and the current printer returns at once.
void TBoleto::setBoletoPrinter(TBoletoPrinterClass* printer) {
    if (printer == printer_) return;
    if (printer_) printer_->boleto_ = nullptr;
    if (printer) {
        if (printer->boleto_ && printer->boleto_ != this) printer->boleto_->printer_ = nullptr;
        printer->boleto_ = this;
    }
    printer_ = printer;
}

TBoletoPrinterClass::~TBoletoPrinterClass() {
    // After this, the engine's output methods throw kSemBoletoPrinter instead of using a destroyed
    // printer.
    if (boleto_) boleto_->printer_ = nullptr;
}

// Delegates to TBoleto::setBoletoPrinter so the two-way link is updated in one place. nullptr
// detaches from the current engine.
void TBoletoPrinterClass::setBoleto(TBoleto* boleto) {
    if (boleto == boleto_) return;
    if (boleto) {
        boleto->setBoletoPrinter(this);
    } else if (boleto_) {
        boleto_->setBoletoPrinter(nullptr);
    }
}

std::unique_ptr<TTitulo> TBoleto::NovoTitulo() {
    return std::make_unique<TTitulo>(*this);
}

TTitulo& TBoleto::CriarTituloNaLista() {
    const int i = lista_.Add(NovoTitulo());
    return lista_.Objects(i);
}

// Throws EBoleto for the first missing field, in the order name, account, account digit, agency,
// agency digit, document. The lambda tells whether the bank's collection type is in a list; the
// banks listed may leave that digit empty.
void TBoleto::ChecarDadosObrigatorios() const {
    const TTipoCobranca banco = banco_->TipoCobranca();
    const auto um = [banco](std::initializer_list<TTipoCobranca> lista) {
        for (auto t : lista)
            if (t == banco) return true;
        return false;
    };
    if (cedente_->Nome().empty()) throw EBoleto(std::string(mensagens::kNomeCedente));
    if (cedente_->Conta().empty()) throw EBoleto(std::string(mensagens::kConta));
    if (cedente_->ContaDigito().empty() && !um({cobBanestes, cobBanese, cobCitiBank}))
        throw EBoleto(std::string(mensagens::kDigitoConta));
    if (cedente_->Agencia().empty()) throw EBoleto(std::string(mensagens::kAgencia));
    if (cedente_->AgenciaDigito().empty() &&
        !um({cobCaixaEconomica, cobCaixaSicob, cobItau, cobBanrisul, cobBanestes, cobBanese, cobCitiBank}))
        throw EBoleto(std::string(mensagens::kDigitoAgencia));
    // The beneficiary's document goes on every boleto and every file header;
    // it is never written as zeros.
    if (SomenteNumeros(cedente_->CNPJCPF()).empty()) throw EBoleto(std::string(mensagens::kDocumentoCedente));
}

TTipoCobranca TBoleto::GetTipoCobranca(int NumeroBanco, const std::string& Carteira) const {
    return BancoRegistro::GetTipoCobranca(NumeroBanco, Carteira);
}

namespace {

// The titles about to be printed: the one chosen for individual printing, or
// the whole list.
void checarImpressao(const TBoleto& boleto, int individual) {
    const TListadeBoletos& lista = boleto.ListadeBoletos();
    // An index outside the list, including the default -1, means the whole list is checked.
    if (individual < 0 || individual >= lista.Count()) return ChecarTitulos(boleto, FinalidadeConferencia::Boletos);
    // Beneficiary problems are reported before title problems, and only the first problem becomes
    // the exception.
    auto problemas = ConferirCedente(boleto, FinalidadeConferencia::Boletos);
    if (problemas.empty())
        problemas = ConferirTitulo(boleto, lista[individual], individual, FinalidadeConferencia::Boletos);
    if (!problemas.empty()) throw EBoletoTitulo(std::move(problemas.front()));
}

}  // namespace

void TBoleto::Imprimir() {
    if (!printer_) throw EBoleto(std::string(mensagens::kSemBoletoPrinter));
    // Besides the checks the file outputs make, printing also requires a bank with a non-zero
    // number.
    if (banco_->Numero() == 0) throw EBoleto(std::string(mensagens::kBancoNaoDefinido));
    ChecarDadosObrigatorios();
    checarImpressao(*this, printer_->IndiceImprimirIndividual);
    printer_->Imprimir();
}

void TBoleto::GerarPDF() {
    if (!printer_) throw EBoleto(std::string(mensagens::kSemBoletoPrinter));
    ChecarDadosObrigatorios();
    checarImpressao(*this, printer_->IndiceImprimirIndividual);
    printer_->GerarPDF();
}

void TBoleto::GerarHTML() {
    if (!printer_) throw EBoleto(std::string(mensagens::kSemBoletoPrinter));
    ChecarDadosObrigatorios();
    checarImpressao(*this, printer_->IndiceImprimirIndividual);
    printer_->GerarHTML();
}

void TBoleto::GerarJPG() {
    if (!printer_) throw EBoleto(std::string(mensagens::kSemBoletoPrinter));
    ChecarDadosObrigatorios();
    checarImpressao(*this, printer_->IndiceImprimirIndividual);
    printer_->GerarJPG();
}

}  // namespace boleto
