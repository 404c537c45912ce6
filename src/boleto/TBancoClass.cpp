/*
 * Base behaviour shared by bank classes. It turns a title's data into the codes and fixed-width
 * fields of CNAB records, builds the barcode and digitable line, and maps occurrence types, codes
 * and texts. The helpers read the beneficiary, layout and options through the owning TBanco and
 * its TBoleto, so answers follow the engine's current settings. One fpModulo calculator is shared:
 * the methods that run it set its parameters first, while ObterDigitoModulo only reads the digit
 * the last run left. The occurrence mappings answer from the tables the class returns, with fixed
 * fallbacks when a table is empty.
 */
#include "TBancoClass.h"

#include "EBoleto.h"
#include "FatorVencimento.h"
#include "Mensagens.h"
#include "TBanco.h"
#include "TBoleto.h"
#include "Texto.h"

namespace boleto {

namespace {

// Expects d from 0 to 9 and gives its single character.
std::string umDigito(int d) {
    return std::string(1, static_cast<char>('0' + d));
}

}  // namespace

TBancoClass::TBancoClass(TBanco& AOwner) : fpAOwner(&AOwner) {}

TBoleto& TBancoClass::Boleto() const {
    return fpAOwner->Boleto();
}
TCedente& TBancoClass::Cedente() const {
    return fpAOwner->Boleto().Cedente();
}
TLayoutRemessa TBancoClass::Layout() const {
    return fpAOwner->Boleto().LayoutRemessa();
}

// Default text built from the bank's name; TBanco caches it and drops it when the bank changes.
std::string TBancoClass::LocalPagamento() const {
    return "Pagar preferencialmente nas agencias do " + fpNome;
}

std::string TBancoClass::ObterFatorVencimento(Date vencimento) {
    return FatorVencimento(vencimento);
}

// Resets the calculator first so settings left by another method do not leak in. A result of 0 or
// above 9 becomes "1", so the barcode digit is always 1 to 9.
std::string TBancoClass::ObterDigitoCodigoBarras(const std::string& codigoBarras43) {
    fpModulo.CalculoPadrao();
    fpModulo.setDocumento(codigoBarras43);
    fpModulo.Calcular();
    const int d = fpModulo.DigitoFinal();
    return (d == 0 || d > 9) ? "1" : umDigito(d);
}

// The code treats raw() as scaled by 10^4 and rescales to the bank's decimal places, rounding half
// to even. Example: two places, mora 1.2345 has raw 12345, divided by 100 this gives 123, written
// as 0000000000123 in a 13-wide field.
std::string TBancoClass::ObterValorMoraJurosRemessa(int largura, const TTitulo& T) {
    const Money mora = T.ValorMoraJuros();
    if (mora.isNegative()) throw EBoletoCampo(mensagens::campoNegativo("ValorMoraJuros", mora.formatBR()));
    std::int64_t v = mora.raw();
    if (fpCasasDecimaisMoraJuros <= 4) {
        std::int64_t divisor = 1;
        for (int i = fpCasasDecimaisMoraJuros; i < 4; ++i) divisor *= 10;
        v = divideHalfEven(v, divisor);
    } else {
        // More than four places only scales up, so no rounding occurs.
        for (int i = 4; i < fpCasasDecimaisMoraJuros; ++i) v *= 10;
    }
    const std::string texto = std::to_string(v);
    // A value too wide raises rather than losing leading digits.
    if (static_cast<int>(texto.size()) > largura)
        throw EBoletoCampo(mensagens::campoNaoCabe("ValorMoraJuros", 0, largura, mora.formatBR()));
    return PreencherEsquerda(texto, largura, '0');
}

// Default module input: carteira followed by nosso número.
std::string TBancoClass::ObterNumeroParaModulo(const TTitulo& T) {
    return T.Carteira() + T.NossoNumero();
}

// Reads the digit of the last Calcular run without setting anything, so it is meaningful only
// right after a calculation.
std::string TBancoClass::ObterDigitoModulo() {
    return std::to_string(fpModulo.DigitoFinal());
}

// Empty by default. CodigoBarrasComCampoLivre accepts only 25 digits, so a barcode can be built
// only with a non-empty free field.
std::string TBancoClass::ObterCampoLivre(const TTitulo&) {
    return {};
}

// When the bank issues, nosso número is zeros of the maximum length (a negative length gives an
// empty text) and the digit "0". Otherwise the title's number is sent, and the digit is "0" when
// the number is empty so no checksum runs.
void TBancoClass::ObterNossoNumeroRemessa(const TTitulo& T, std::string& NossoNumero, std::string& Digito) {
    if (Cedente().ResponEmissao() == tbBancoEmite) {
        NossoNumero = std::string(
            static_cast<std::size_t>(std::max(0, CalcularTamMaximoNossoNumero(T.Carteira(), T.NossoNumero(), ""))),
            '0');
        Digito = "0";
        return;
    }
    NossoNumero = T.NossoNumero();
    Digito = T.NossoNumero().empty() ? "0" : CalcularDigitoVerificador(T);
}

// Matching ignores case: "dmi" gives "03" in CNAB 240. An unlisted species gives "99" in 240 but
// is returned as typed in 400.
std::string TBancoClass::ObterCodigoEspecieDoc(const TTitulo& T) {
    const std::string& e = T.EspecieDoc();
    if (Layout() == c240) {
        static constexpr std::pair<std::string_view, std::string_view> k240[] = {
            {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},  {"LC", "07"},
            {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},  {"NPR", "13"}, {"TM", "14"},
            {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"}, {"ND", "19"},  {"AP", "20"},  {"ME", "21"},
            {"PC", "22"},  {"NF", "23"},  {"DD", "24"},  {"CPR", "25"}};
        for (const auto& [especie, codigo] : k240)
            if (MesmoTextoSemCaixa(e, especie)) return std::string(codigo);
        return "99";
    }
    static constexpr std::pair<std::string_view, std::string_view> k400[] = {{"DM", "01"}, {"NP", "02"},  {"NS", "03"},
                                                                             {"CS", "04"}, {"REC", "05"}, {"LC", "10"},
                                                                             {"ND", "11"}, {"DS", "12"},  {"OU", "99"}};
    for (const auto& [especie, codigo] : k400)
        if (MesmoTextoSemCaixa(e, especie)) return std::string(codigo);
    return e;
}

// Two-digit code for the payer; any person type other than física or jurídica gives "99".
std::string TBancoClass::ObterTipoSacado(const TTitulo& T) {
    switch (T.Sacado().Pessoa()) {
        case pFisica:
            return "01";
        case pJuridica:
            return "02";
        default:
            return "99";
    }
}

// One-digit code for the guarantor; a value outside the three handled cases gives "0".
std::string TBancoClass::ObterTipoSacadoAvalista(const TTitulo& T) {
    switch (T.Sacado().SacadoAvalista().Pessoa()) {
        case pFisica:
            return "1";
        case pJuridica:
            return "2";
        case pOutras:
            return "9";
    }
    return "0";
}

// Only tceCedente gives "2"; every other value gives "1".
std::string TBancoClass::ObterCodigoCarteiraEnvio(const TTitulo& T) {
    return T.CarteiraEnvio() == tceCedente ? "2" : "1";
}

// Four characters, chosen in this order: a protest date after the due date gives instruction 1 (06
// when blank) plus the days. Otherwise occurrence code 31 gives "9999". Otherwise a write-off date
// after the due date gives instruction 2 plus the days. Otherwise both instructions. Example: due
// 10/03, protest 15/03, blank instruction 1 gives "0605".
std::string TBancoClass::ObterInstrucoes400(const TTitulo& T) {
    const auto codigo = [](const std::string& instrucao) { return PreencherEsquerda(Aparar(instrucao), 2, '0'); };
    // A day count that does not fit two digits must not become another count.
    const auto dias = [](Date de, Date ate, std::string_view campo) {
        // Only reached when the second date is later, so n is at least 1.
        const int n = de.daysTo(ate);
        if (n > 99) throw EBoletoCampo(mensagens::campoNaoCabe(campo, 0, 2, std::to_string(n)));
        return NumeroComZeros(n, 2);
    };
    if (!T.DataProtesto().isNull() && T.DataProtesto() > T.Vencimento()) {
        std::string primeira = codigo(T.Instrucao1());
        if (primeira == "00") primeira = "06";
        return primeira + dias(T.Vencimento(), T.DataProtesto(), "Dias de protesto");
    }
    if (TipoOcorrenciaToCodRemessa(T.OcorrenciaOriginal().Tipo()) == "31") return "9999";
    if (!T.DataBaixa().isNull() && T.DataBaixa() > T.Vencimento())
        return codigo(T.Instrucao2()) + dias(T.Vencimento(), T.DataBaixa(), "Dias para baixa");
    return codigo(T.Instrucao1()) + codigo(T.Instrucao2());
}

// Every characteristic not listed, including the default one, gives "1".
std::string TBancoClass::ObterCodigoCaracTitulo(const TTitulo& T) {
    switch (T.CaracTitulo()) {
        case tcVinculada:
            return "2";
        case tcCaucionada:
            return "3";
        case tcDescontada:
            return "4";
        case tcVendor:
            return "5";
        default:
            return "1";
    }
}

// The closing return covers values outside the listed enumerators.
std::string TBancoClass::ObterCodigoNegativacao(const TTitulo& T) {
    switch (T.CodigoNegativacao()) {
        case cnProtestarCorrido:
            return "1";
        case cnProtestarUteis:
            return "2";
        case cnNaoProtestar:
            return "3";
        case cnNegativar:
            return "7";
        case cnNaoNegativar:
            return "8";
        case cnNenhum:
            return "0";
    }
    return "0";
}

// Any day type other than corridos or úteis gives "3".
std::string TBancoClass::ObterTipoDiasProtesto(const TTitulo& T) {
    switch (T.TipoDiasProtesto()) {
        case diCorridos:
            return "1";
        case diUteis:
            return "2";
    }
    return "3";
}

std::string TBancoClass::ObterCodigoAceite(const TTitulo& T) {
    return T.Aceite() == atSim ? "A" : "N";
}

// An explicit code wins. Otherwise a positive mora gives "2" for monthly rate or value and "1" for
// the rest, and no mora gives "3".
std::string TBancoClass::ObterCodigoMoraJuros(const TTitulo& T) {
    if (!T.CodigoMora().empty()) return T.CodigoMora();
    if (T.ValorMoraJuros() > Money{})
        return (T.CodigoMoraJuros() == cjTaxaMensal || T.CodigoMoraJuros() == cjValorMensal) ? "2" : "1";
    return "3";
}

// Zeros as long as the pattern, for example 8 for "ddmmyyyy", when there is no mora or no date.
std::string TBancoClass::ObterDataMoraJuros(const TTitulo& T, std::string_view formato) {
    if (T.ValorMoraJuros() > Money{} && !T.DataMoraJuros().isNull()) return T.DataMoraJuros().format(formato);
    return std::string(formato.size(), '0');
}

// A percentage up to a given date gives "2", any other positive discount "1", no discount "0".
std::string TBancoClass::ObterCodigoDesconto(const TTitulo& T) {
    if (T.ValorDesconto() > Money{}) return T.TipoDesconto() == tdPercentualAteDataInformada ? "2" : "1";
    return "0";
}

std::string TBancoClass::ObterDataDesconto(const TTitulo& T, std::string_view formato) {
    if (T.ValorDesconto() > Money{} && !T.DataDesconto().isNull()) return T.DataDesconto().format(formato);
    return std::string(formato.size(), '0');
}

std::string TBancoClass::ObterCodigoMulta(const TTitulo& T) {
    return T.PercentualMulta() > Money{} ? "2" : "0";
}

// With a positive fine and no fine date, the fine starts the day after the due date.
std::string TBancoClass::ObterDataMulta(const TTitulo& T, std::string_view formato) {
    if (T.PercentualMulta() <= Money{}) return std::string(formato.size(), '0');
    if (!T.DataMulta().isNull()) return T.DataMulta().format(formato);
    // Without a due date there is no day after it: zeros, never 31/12/1899.
    if (T.Vencimento().isNull()) return std::string(formato.size(), '0');
    return T.Vencimento().addDays(1).format(formato);
}

// With LerNossoNumeroCompleto the full maximum width is read; otherwise the return width, which by
// default is that same maximum.
std::string TBancoClass::ObterNossoNumeroRetorno(const LinhaRetorno& linha) {
    const int tamanho = Boleto().LerNossoNumeroCompleto() ? fpTamanhoMaximoNossoNum : ObterTamanhoNossoNumeroRetorno();
    return linha.textoAparado(ObterPosicaoNossoNumeroRetorno(), tamanho);
}

int TBancoClass::ObterTamanhoContaRemessa() {
    return fpAOwner->TamanhoConta();
}
// Default return positions: 46 for CNAB 240, 71 for 400; carteira at 39 or 22.
int TBancoClass::ObterPosicaoNossoNumeroRetorno() {
    return Layout() == c240 ? 46 : 71;
}
int TBancoClass::ObterTamanhoNossoNumeroRetorno() {
    return fpTamanhoMaximoNossoNum;
}
int TBancoClass::ObterPosicaoCarteiraRetorno() {
    return Layout() == c240 ? 39 : 22;
}

// Any registration type other than pFisica is sent as "2".
std::string TBancoClass::ObterTipoInscricaoCedente() {
    return Cedente().TipoInscricao() == pFisica ? "1" : "2";
}

// Any responsibility other than the three listed gives "2".
std::string TBancoClass::ObterResponsEmissao() {
    switch (Cedente().ResponEmissao()) {
        case tbBancoEmite:
            return "1";
        case tbBancoReemite:
            return "4";
        case tbBancoNaoReemite:
            return "5";
        default:
            return "2";
    }
}

// The convênio and the agency and account digits are left-padded with zeros to their widths.
std::string TBancoClass::ObterCampoConvenio(int largura) {
    return PreencherEsquerda(Cedente().Convenio(), largura, '0');
}
std::string TBancoClass::ObterDigitoAgencia() {
    return PreencherEsquerda(Cedente().AgenciaDigito(), 1, '0');
}
std::string TBancoClass::ObterDigitoConta() {
    return PreencherEsquerda(Cedente().ContaDigito(), 1, '0');
}

// Example: account digit "5X" with a blank agency/account digit gives "X". Otherwise the digit is
// space-padded, so an empty one gives a single space.
std::string TBancoClass::ObterDigitoAgenciaConta() {
    // A two-character account digit carries the agency/account digit in its
    // last character; it is read from there without changing the beneficiary.
    const TCedente& c = Cedente();
    if (Aparar(c.DigitoVerificadorAgenciaConta()).empty() && c.ContaDigito().size() > 1)
        return std::string(1, c.ContaDigito().back());
    return PreencherEsquerda(c.DigitoVerificadorAgenciaConta(), 1, ' ');
}

// 20 spaces, the label padded to 20 and 29 spaces: 69 characters.
std::string TBancoClass::ObterReservadoHeader240() {
    return Espacos(20) + PreencherDireita("REMESSA-PRODUCAO", 20, ' ') + Espacos(29);
}

// Multipliers are changed from the standard only when configured above zero, so 0 keeps the
// calculator's default.
std::string TBancoClass::CalcularDigitoVerificador(const TTitulo& Titulo) {
    fpModulo.CalculoPadrao();
    if (fpModuloMultiplicadorInicial > 0) fpModulo.setMultiplicadorInicial(fpModuloMultiplicadorInicial);
    if (fpModuloMultiplicadorFinal > 0) fpModulo.setMultiplicadorFinal(fpModuloMultiplicadorFinal);
    if (fpModuloMultiplicadorAtual > 0) fpModulo.setMultiplicadorAtual(fpModuloMultiplicadorAtual);
    fpModulo.setDocumento(ObterNumeroParaModulo(Titulo));
    fpModulo.Calcular();
    return ObterDigitoModulo();
}

// Ignores its arguments and gives the bank's configured maximum.
int TBancoClass::CalcularTamMaximoNossoNumero(const std::string&, const std::string&, const std::string&) {
    return fpAOwner->TamanhoMaximoNossoNum();
}

// The enumerator's ordinal written as one digit.
std::string TBancoClass::TipoDescontoToString(TTipoDesconto AValue) {
    return umDigito(static_cast<int>(AValue));
}

// With a table of occurrences, the mappings answer from it: a type the bank
// does not report in the layout has no text and the code "02" (never shown as
// "02-Entrada Confirmada": a read code is described by itself), an unlisted
// code is toRetornoOutrasOcorrencias. Without one, the base answers of the
// original design.
std::string TBancoClass::TipoOcorrenciaToDescricao(TTipoOcorrencia TipoOcorrencia) {
    const auto* o = OcorrenciaPorTipo(TabelaOcorrencias(), TipoOcorrencia, Layout());
    return o ? std::string(o->descricao) : std::string();
}

// An empty table always gives toRemessaRegistrar, whatever the code.
TTipoOcorrencia TBancoClass::CodOcorrenciaToTipo(int CodOcorrencia) {
    const auto tabela = TabelaOcorrencias();
    if (tabela.empty()) return toRemessaRegistrar;
    const auto* o = OcorrenciaPorCodigo(tabela, CodOcorrencia, Layout());
    return o ? o->tipo : toRetornoOutrasOcorrencias;
}

// An empty table gives an empty code.
std::string TBancoClass::TipoOCorrenciaToCod(TTipoOcorrencia TipoOcorrencia) {
    const auto tabela = TabelaOcorrencias();
    if (tabela.empty()) return {};
    const auto* o = OcorrenciaPorTipo(tabela, TipoOcorrencia, Layout());
    return o ? NumeroComZeros(o->codigo, 2) : "02";
}

// With no table, a code is known only if it maps to a type and back to the same number. A code
// that falls into a type whose code is different is unknown.
bool TBancoClass::ConheceOcorrencia(int codigo) {
    const auto tabela = TabelaOcorrencias();
    if (!tabela.empty()) return OcorrenciaPorCodigo(tabela, codigo, Layout()) != nullptr;
    // A layout that maps codes in code: known when the code comes back.
    const auto volta = InteiroDe(TipoOCorrenciaToCod(CodOcorrenciaToTipo(codigo)));
    return volta && *volta == codigo;
}

// The code's own table text first, then the text of the type it maps to.
std::string TBancoClass::DescricaoOcorrencia(int codigo) {
    if (const auto* o = OcorrenciaPorCodigo(TabelaOcorrencias(), codigo, Layout())) return std::string(o->descricao);
    return TipoOcorrenciaToDescricao(CodOcorrenciaToTipo(codigo));
}

std::string TBancoClass::DescricaoCanalLiquidacao(std::string_view codigo) const {
    return std::string(DescricaoCanal(TabelaCanaisLiquidacao(), codigo));
}

// A code a table lacks is still shown whole ("3999 - Outros Motivos"), never
// cut to two digits.
std::string TBancoClass::CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const auto tabela = TabelaMotivos();
    if (tabela.empty()) return {};
    std::string codigo = std::to_string(CodMotivo);
    if (const auto* m = MotivoDoTipo(tabela, TipoOcorrencia, codigo, Layout())) return std::string(m->descricao);
    if (codigo.size() < 2) codigo.insert(0, 2 - codigo.size(), '0');
    return codigo + " - Outros Motivos";
}

std::string TBancoClass::CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, const std::string& CodMotivo) {
    // A numeric code has the same text as its number, so a layout that only
    // keeps a numeric table serves both forms.
    if (const auto n = InteiroDe(CodMotivo)) return CodMotivoRejeicaoToDescricao(TipoOcorrencia, static_cast<int>(*n));
    // A non-numeric code is looked up as text; an unlisted one gives the invalid-motive message.
    const auto tabela = TabelaMotivos();
    if (tabela.empty()) return {};
    if (const auto* m = MotivoDoTipo(tabela, TipoOcorrencia, CodMotivo, Layout())) return std::string(m->descricao);
    return std::string(mensagens::kMotivoInvalido);
}

std::string TBancoClass::CompOcorrenciaOutrosDadosToDescricao(TComplementoOcorrenciaOutrosDados) {
    return {};
}
std::string TBancoClass::CompOcorrenciaOutrosDadosToCodigo(TComplementoOcorrenciaOutrosDados) {
    return {};
}
// First entry of the read-movement table with that code; an unlisted code is a registration.
TTipoOcorrencia TBancoClass::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    for (const auto& m : TabelaMovimentosLidos())
        if (m.codigo == CodOcorrencia) return m.tipo;
    return toRemessaRegistrar;
}

// Entries of the type are scanned in order, and the first with a code for the current layout wins.
// A type with none gives "01".
std::string TBancoClass::TipoOcorrenciaToCodRemessa(TTipoOcorrencia TipoOcorrencia) {
    for (const auto& m : TabelaMovimentosRemessa()) {
        if (m.tipo != TipoOcorrencia) continue;
        const std::string_view codigo = Layout() == c240 ? m.codigo240 : m.codigo400;
        if (!codigo.empty()) return std::string(codigo);
    }
    return "01";
}

std::string TBancoClass::MontarCodigoBarras(const TTitulo& Titulo) {
    return CodigoBarrasComCampoLivre(Titulo, ObterCampoLivre(Titulo));
}

// Barcode of 44 digits: 3-digit bank, "9", the due factor, 10-digit value in centavos and the
// 25-digit free field make 43. The check digit then goes in at index 4. Example: R$ 1,50 is
// written as 0000000150.
std::string TBancoClass::CodigoBarrasComCampoLivre(const TTitulo& Titulo, std::string_view campoLivre) {
    if (campoLivre.size() != 25 || SomenteNumeros(campoLivre).size() != 25)
        throw EBoleto(mensagens::campoLivreInvalido(fpNome, campoLivre.size()));
    const Money valor = Titulo.ValorDocumento();
    const std::int64_t centavos = valor.centsHalfEven();
    // 9 999 999 999 centavos is the largest amount with ten digits.
    if (centavos < 0 || centavos > 9'999'999'999) throw EBoleto(mensagens::valorNaoCabeCodigoBarras(valor.formatBR()));
    std::string codigo;
    codigo.reserve(44);
    codigo += NumeroComZeros(fpNumero, 3);
    codigo += '9';
    codigo += ObterFatorVencimento(Titulo.Vencimento());
    codigo += NumeroComZeros(centavos, 10);
    codigo += campoLivre;
    const std::string dv = ObterDigitoCodigoBarras(codigo);
    // The length check also catches a due factor that is not four characters wide.
    if (codigo.size() != 43 || dv.size() != 1) throw EBoleto(mensagens::codigoBarrasInvalido(codigo + dv));
    codigo.insert(4, dv);
    return codigo;
}

// Skeleton of a detail segment: bank, batch 0001, record type 3, segment letter at 14 and movement
// code at 16 to 17. The sequence at 9 to 13 is left to AdicionarSegmento240.
Registro TBancoClass::Segmento240(char letra, std::string_view codigoMovimento) const {
    Registro r(240);
    r.numero(1, 3, fpNumero, "Banco.Numero")
        .fixo(4, "0001")
        .fixo(8, "3")
        .fixo(14, std::string(1, letra))
        .digitos(16, 2, codigoMovimento, "Código de movimento");
    return r;
}

// The count grows only after Adicionar accepts the line, so a rejected segment does not advance
// the batch sequence.
void TBancoClass::AdicionarSegmento240(Registro&& segmento, RemessaContexto& ARemessa) const {
    segmento.numero(9, 5, ARemessa.QtdRegsLote + 1, "Sequencial do lote");
    ARemessa.Adicionar(segmento);
    ++ARemessa.QtdRegsLote;
}

// Feeds the title count and total written in the CNAB-240 batch trailer.
void TBancoClass::ContarTitulo240(const TTitulo& Titulo, RemessaContexto& ARemessa) {
    ++ARemessa.QtdRegsCobranca;
    ARemessa.VlrRegsCobranca += Titulo.ValorDocumento();
}

std::string TBancoClass::MontarCampoNossoNumero(const TTitulo& Titulo) {
    return Titulo.NossoNumero();
}

// Builds three fields from the barcode: bank, "9" and characters 19 to 23, then 24 to 33, then 34
// to 43, each followed by a module-10 digit. The barcode digit and the 14 characters of factor and
// value come last. Parts of 11, 13, 13 and 17 characters give 54.
std::string TBancoClass::MontarLinhaDigitavel(const std::string& CodigoBarras, const TTitulo&) {
    if (CodigoBarras.size() != 44 || SomenteNumeros(CodigoBarras).size() != 44)
        throw EBoleto(mensagens::codigoBarrasInvalido(CodigoBarras));
    // Sets every module-10 parameter on each call so earlier settings of the shared calculator do
    // not carry over.
    const auto digito = [this](const std::string& campo) {
        fpModulo.setFormulaDigito(frModulo10);
        fpModulo.setMultiplicadorInicial(1);
        fpModulo.setMultiplicadorFinal(2);
        fpModulo.setMultiplicadorAtual(2);
        fpModulo.setDocumento(campo);
        fpModulo.Calcular();
        return static_cast<char>('0' + fpModulo.DigitoFinal());
    };
    const std::string_view c = CodigoBarras;
    std::string d1;
    d1.reserve(9);
    d1.append(c.substr(0, 3)).append("9").append(c.substr(19, 5));
    const std::string d2(c.substr(24, 10)), d3(c.substr(34, 10));
    std::string linha;
    linha.reserve(54);
    linha.append(d1, 0, 5).append(".").append(d1, 5, 4) += digito(d1);
    linha.append(" ").append(d2, 0, 5).append(".").append(d2, 5, 5) += digito(d2);
    linha.append(" ").append(d3, 0, 5).append(".").append(d3, 5, 5) += digito(d3);
    linha.append(" ").append(c.substr(4, 1)).append(" ").append(c.substr(5, 14));
    return linha;
}

std::string TBancoClass::MontarCampoCodigoCedente(const TTitulo&) {
    const TCedente& c = Cedente();
    // Example: "1234-5/67890-1".
    return c.Agencia() + "-" + c.AgenciaDigito() + "/" + c.Conta() + "-" + c.ContaDigito();
}

std::string TBancoClass::MontarCampoCarteira(const TTitulo& Titulo) {
    return Titulo.Carteira();
}

// A blank code becomes "00", and the trimmed text is kept as the original code. A non-numeric code
// is typed as code 0 and never marked catalogued.
void TBancoClass::DefinirOcorrencia(TTitulo& titulo, std::string_view codigoLido) {
    std::string codigo(Aparar(codigoLido));
    if (codigo.empty()) codigo = "00";
    const auto numero = InteiroDe(codigo);
    const int n = static_cast<int>(numero.value_or(0));
    TOcorrencia& o = titulo.OcorrenciaOriginal();
    o.setCodigoOriginal(codigo);
    o.setTipo(CodOcorrenciaToTipo(n));
    o.setCatalogada(numero.has_value() && ConheceOcorrencia(n));
}

}  // namespace boleto
