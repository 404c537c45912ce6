/*
 * Builds a bank class for each TTipoCobranca and maps bank numbers back to those types. The
 * kEntradas table gives each type's number, check digit, name and correspondent number. criar
 * looks first for a factory put in by registrar, which is kept in a map behind a mutex. Failing
 * that, it uses the layout factory from the LayoutsRegistrados built once by
 * registro::RegistrarTodos, or else the base TBancoClass. Only in those last two cases does it
 * copy the table identity onto the new object. GetTipoCobranca turns a bank number into a type,
 * and throws EBoleto for a number it does not know.
 */
#include "BancoRegistro.h"

#include <array>
#include <map>
#include <mutex>
#include <stdexcept>

#include "EBoleto.h"
#include "Mensagens.h"
#include "TBancoClass.h"
#include "Texto.h"

namespace boleto {

namespace {

using E = BancoRegistro::Entrada;

// entrada indexes this array by the enum's value, so each row must sit at the position of its own
// tipo. std::array::at throws std::out_of_range for an index past the end.
constexpr std::array<E, kQuantidadeTiposCobranca> kEntradas = {{
    {cobNenhum, "cobNenhum", 0, 0, "Não definido", 0},
    {cobBancoDoBrasil, "cobBancoDoBrasil", 1, 9, "Banco do Brasil", 0},
    {cobSantander, "cobSantander", 33, 7, "Santander", 0},
    {cobCaixaEconomica, "cobCaixaEconomica", 104, 0, "Caixa Economica Federal", 0},
    {cobCaixaSicob, "cobCaixaSicob", 104, 0, "Caixa Economica Federal", 0},
    {cobBradesco, "cobBradesco", 237, 2, "BRADESCO", 0},
    {cobItau, "cobItau", 341, 7, "BANCO ITAU SA", 0},
    {cobBancoMercantil, "cobBancoMercantil", 389, 1, "Banco Mercantil", 0},
    {cobSicred, "cobSicred", 748, 10, "Sicredi", 0},
    {cobBancoob, "cobBancoob", 756, 0, "SICOOB", 0},
    {cobBanrisul, "cobBanrisul", 41, 8, "Banrisul", 0},
    {cobBanestes, "cobBanestes", 21, 3, "Banestes", 0},
    {cobHSBC, "cobHSBC", 399, 9, "HSBC", 0},
    {cobBancoDoNordeste, "cobBancoDoNordeste", 4, 3, "Banco do Nordeste", 0},
    {cobBRB, "cobBRB", 70, 1, "BRB", 0},
    {cobBicBanco, "cobBicBanco", 237, 2, "Bradesco", 0},
    {cobBradescoSICOOB, "cobBradescoSICOOB", 237, 2, "Bradesco", 756},
    {cobBancoSafra, "cobBancoSafra", 422, 7, "Banco Safra", 0},
    {cobSafraBradesco, "cobSafraBradesco", 237, 2, "Banco Safra", 422},
    {cobBancoCECRED, "cobBancoCECRED", 85, 1, "Banco Cecred", 0},
    {cobBancoDaAmazonia, "cobBancoDaAmazonia", 3, 5, "Banco da Amazônia", 0},
    {cobBancoDoBrasilSICOOB, "cobBancoDoBrasilSICOOB", 1, 9, "Banco do Brasil", 756},
    {cobUniprime, "cobUniprime", 99, 4, "Uniprime", 0},
    {cobUnicredRS, "cobUnicredRS", 91, 4, "UNICRED", 0},
    {cobBanese, "cobBanese", 47, 7, "Banese", 0},
    {cobCrediSIS, "cobCrediSIS", 97, 3, "CrediSIS", 0},
    {cobUnicredES, "cobUnicredES", 136, 8, "UNICRED", 0},
    {cobBancoCresolSCRS, "cobBancoCresolSCRS", 237, 2, "Bradesco", 133},
    {cobCitiBank, "cobCitiBank", 745, 5, "CITIBANK", 0},
    {cobBancoABCBrasil, "cobBancoABCBrasil", 246, 2, "ABC Brasil", 0},
    {cobDaycoval, "cobDaycoval", 707, 2, "Banco Daycoval", 0},
    {cobUniprimeNortePR, "cobUniprimeNortePR", 84, 1, "Uniprime", 0},
    {cobBancoPine, "cobBancoPine", 643, 2, "Pine", 0},
    {cobBancoPineBradesco, "cobBancoPineBradesco", 237, 2, "Bradesco", 643},
    {cobUnicredSC, "cobUnicredSC", 237, 2, "BRADESCO", 0},
}};

// The layouts registered by the bank files, gathered once.
const registro::LayoutsRegistrados& layouts() {
    // A function-local static is built on first use and once only, thread-safely, so
    // RegistrarTodos runs a single time whichever thread calls first.
    static const registro::LayoutsRegistrados todos = [] {
        registro::LayoutsRegistrados l;
        registro::RegistrarTodos(l);
        return l;
    }();
    return todos;
}

std::map<TTipoCobranca, BancoRegistro::Fabrica>& fabricasRegistradas() {
    // Override factories from registrar; they take priority over the layouts. Always reach this
    // map through travaRegistro.
    static std::map<TTipoCobranca, BancoRegistro::Fabrica> fabricas;
    return fabricas;
}

std::mutex& travaRegistro() {
    static std::mutex m;
    return m;
}

}  // namespace

const BancoRegistro::Entrada& BancoRegistro::entrada(TTipoCobranca tipo) {
    return kEntradas.at(static_cast<std::size_t>(tipo));
}

std::unique_ptr<TBancoClass> BancoRegistro::criar(TTipoCobranca tipo, TBanco& owner) {
    // The factory is copied out under the lock and called after it is released. A factory that
    // itself calls criar or registrar therefore does not block on the non-recursive mutex.
    Fabrica fabrica;
    {
        std::lock_guard trava(travaRegistro());
        auto& f = fabricasRegistradas();
        if (auto it = f.find(tipo); it != f.end()) fabrica = it->second;
    }
    // An override factory's object is returned as it comes back: the table identity below is not
    // applied to it.
    if (fabrica) return fabrica(owner);
    const auto layout = layouts().fabrica(tipo);
    // No layout for the type gives the base class, which then gets only the identity from the
    // table.
    std::unique_ptr<TBancoClass> banco = layout ? layout(owner) : std::make_unique<TBancoClass>(owner);
    const Entrada& e = entrada(tipo);
    // These assignments run after the layout's constructor, so the table's number, digit, name and
    // correspondent always win over values a layout set.
    banco->fpNumero = e.numero;
    banco->fpDigito = e.digito;
    banco->fpNome = std::string(e.nome);
    banco->fpNumeroCorrespondente = e.numeroCorrespondente;
    return banco;
}

// True when either an override or a registered layout exists for the type. A type that would only
// get the base class reports false.
bool BancoRegistro::temLayout(TTipoCobranca tipo) {
    {
        std::lock_guard trava(travaRegistro());
        if (fabricasRegistradas().count(tipo) != 0) return true;
    }
    return layouts().fabrica(tipo) != nullptr;
}

BancoRegistro::Fabrica BancoRegistro::registrar(TTipoCobranca tipo, Fabrica fabrica) {
    std::lock_guard trava(travaRegistro());
    auto& f = fabricasRegistradas();
    Fabrica anterior;
    if (auto it = f.find(tipo); it != f.end()) anterior = std::move(it->second);
    // An empty factory erases the override, so the registered layout serves the type again.
    // registrar(tipo, {}) with the value returned by an earlier call undoes that call.
    if (fabrica)
        f[tipo] = std::move(fabrica);
    else
        f.erase(tipo);
    return anterior;
}

// Several numbers share one type: 8, 33 and 353 give cobSantander. Some types are never returned,
// such as cobCaixaSicob, cobBancoSafra and cobBicBanco. Bank 422 yields cobSafraBradesco.
TTipoCobranca BancoRegistro::GetTipoCobranca(int NumeroBanco, const std::string& Carteira) {
    switch (NumeroBanco) {
        case 1:
            return cobBancoDoBrasil;
        case 3:
            return cobBancoDaAmazonia;
        case 4:
            return cobBancoDoNordeste;
        case 8:
        case 33:
        case 353:
            return cobSantander;
        case 21:
            return cobBanestes;
        case 41:
            return cobBanrisul;
        case 47:
            return cobBanese;
        case 70:
            return cobBRB;
        case 84:
            return cobUniprimeNortePR;
        case 85:
            return cobBancoCECRED;
        case 91:
            return cobUnicredRS;
        case 97:
            return cobCrediSIS;
        case 99:
            return cobUniprime;
        case 104:
            return cobCaixaEconomica;
        case 136:
            return cobUnicredES;
        case 237:
            return cobBradesco;
        case 246:
            return cobBancoABCBrasil;
        case 341:
            return cobItau;
        case 389:
            return cobBancoMercantil;
        case 399:
            return cobHSBC;
        case 422:
            return cobSafraBradesco;
        case 643:
            // Only a wallet that reads as 9 selects the Bradesco-correspondent Pine type. An empty
            // or any other wallet gives cobBancoPine.
            return InteiroDe(Carteira) == 9 ? cobBancoPineBradesco : cobBancoPine;
        case 707:
            return cobDaycoval;
        case 745:
            return cobCitiBank;
        case 748:
            return cobSicred;
        case 756:
            return cobBancoob;
        default:
            throw EBoleto(mensagens::numeroBancoInvalido(NumeroBanco));
    }
}

namespace registro {

void LayoutsRegistrados::adicionar(TTipoCobranca tipo, std::unique_ptr<TBancoClass> (*fabrica)(TBanco&)) {
    const auto i = static_cast<std::size_t>(tipo);
    // A type past the array or registered twice is a programming error, raised while
    // RegistrarTodos runs.
    if (i >= std::size(fabricas_)) throw std::logic_error("tipo de cobrança fora da tabela");
    if (fabricas_[i])
        throw std::logic_error("dois leiautes registrados para " +
                               std::string(BancoRegistro::entrada(tipo).nomeEnumeracao));
    fabricas_[i] = fabrica;
}

std::unique_ptr<TBancoClass> (*LayoutsRegistrados::fabrica(TTipoCobranca tipo) const)(TBanco&) {
    const auto i = static_cast<std::size_t>(tipo);
    // Unlike adicionar, an out-of-range type here just reports no layout (nullptr) instead of
    // throwing.
    return i < std::size(fabricas_) ? fabricas_[i] : nullptr;
}

}  // namespace registro

}  // namespace boleto
