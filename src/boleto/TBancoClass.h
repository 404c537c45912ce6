#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ArquivoRetorno.h"
#include "Date.h"
#include "Enumeracoes.h"
#include "Money.h"
#include "Registro.h"
#include "RemessaContexto.h"
#include "TCalcDigito.h"
#include "TStringList.h"
#include "TabelasBanco.h"
#include "TipoOcorrencia.h"

namespace boleto {

class TBanco;
class TBoleto;
class TCedente;
class TTitulo;

// What a bank layout does, for the refusals and the supported-banks table.
// A layout sets the ones it has in its constructor.
struct LeiautesBanco {
    bool boleto = false;
    bool remessa240 = false;
    bool remessa400 = false;
    bool retorno240 = false;
    bool retorno400 = false;
};

// The checks of a whole return file that a layout may relax, each only for a
// reason its bank's real files show (see docs/como-acrescentar-um-banco.md).
struct ConferenciaRetorno {
    // CNAB 400: positions 395-400 of every line number the lines from 1.
    bool sequencia400 = true;
    // CNAB 240: positions 9-13 number the details of a batch from 1, and a
    // segment U comes right after its segment T.
    bool sequencia240 = true;
    // CNAB 240: batch trailer 18-23 and file trailer 18-29 count the records.
    bool trailers240 = true;
};

// What a trailer says about the titles before it.
struct TotaisRetorno {
    int linha = 0;              // the trailer's line, for the message
    long long quantidade = -1;  // titles; -1: not given
    std::string quantidadeLida;
    bool temValor = false;  // the trailer carries the sum of ValorDocumento
    Money valor;
};

// The base of every bank layout: FEBRABAN behaviour that a bank overrides
// only where it differs. docs/como-acrescentar-um-banco.md tells how to write
// a layout: its files, its registration (BancoRegistro.h), the hooks of the
// bar code, the CNAB 240 segments and the return readers, its code tables
// (TabelasBanco.h) and its tests.
//
// Rules every layout keeps:
// * Titles are const in writers: derive values locally, never change a title.
// * No per-title or per-run state in the bank class: whatever is computed for
//   a title (a key, a scheme, a size) is a function of that title, and
//   remittance counters live in the RemessaContexto.
// * Readers store NossoNumero and Carteira as read (setNossoNumeroLido,
//   setCarteiraLida) and put the file's header facts and beneficiary into the
//   RetornoResultado; the engine takes them only when the whole file was read.
// * Errors are EBoleto with a Portuguese text (Mensagens.h or the bank's file).
class TBancoClass {
public:
    explicit TBancoClass(TBanco& AOwner);
    virtual ~TBancoClass() = default;
    TBancoClass(const TBancoClass&) = delete;
    TBancoClass& operator=(const TBancoClass&) = delete;

    // Identity and sizes.
    int Digito() const { return fpDigito; }
    const std::string& Nome() const { return fpNome; }
    int Numero() const { return fpNumero; }
    TCalcDigito& Modulo() { return fpModulo; }
    int TamanhoAgencia() const { return fpTamanhoAgencia; }
    int TamanhoCarteira() const { return fpTamanhoCarteira; }
    int TamanhoConta() const { return fpTamanhoConta; }
    bool CarteiraNumerica() const { return fpCarteiraNumerica; }
    TBanco& Banco() const { return *fpAOwner; }
    int TamanhoMaximoNossoNum() const { return fpTamanhoMaximoNossoNum; }
    void setTamanhoMaximoNossoNum(int v) { fpTamanhoMaximoNossoNum = v; }
    int TamanhoNumeroDocumento() const { return fpTamanhoNumeroDocumento; }
    TStringList& OrientacoesBanco() { return fpOrientacoesBanco; }
    const std::string& CodigosMoraAceitos() const { return fpCodigosMoraAceitos; }
    const std::string& CodigosGeracaoAceitos() const { return fpCodigosGeracaoAceitos; }
    int NumeroCorrespondente() const { return fpNumeroCorrespondente; }
    int LayoutVersaoArquivo() const { return fpLayoutVersaoArquivo; }
    void setLayoutVersaoArquivo(int v) { fpLayoutVersaoArquivo = v; }
    int LayoutVersaoLote() const { return fpLayoutVersaoLote; }
    void setLayoutVersaoLote(int v) { fpLayoutVersaoLote = v; }
    int CasasDecimaisMoraJuros() const { return fpCasasDecimaisMoraJuros; }
    void setCasasDecimaisMoraJuros(int v) { fpCasasDecimaisMoraJuros = v; }
    int ModuloMultiplicadorInicial() const { return fpModuloMultiplicadorInicial; }
    int ModuloMultiplicadorFinal() const { return fpModuloMultiplicadorFinal; }
    int ModuloMultiplicadorAtual() const { return fpModuloMultiplicadorAtual; }
    const std::string& CodParametroMovimento() const { return fpCodParametroMovimento; }
    const std::string& DensidadeGravacao() const { return fpDensidadeGravacao; }
    void setDensidadeGravacao(const std::string& v) { fpDensidadeGravacao = v; }
    const LeiautesBanco& Leiautes() const { return fpLeiautes; }

    // The engine, its beneficiary and its remittance layout, for the hooks.
    TBoleto& Boleto() const;
    TCedente& Cedente() const;
    TLayoutRemessa Layout() const;

    virtual std::string LocalPagamento() const;

    // Helpers that the record writers and readers call (protected in the
    // original design; public here so each can be tested on its own).
    virtual std::string ObterFatorVencimento(Date vencimento);
    virtual std::string ObterDigitoCodigoBarras(const std::string& codigoBarras43);
    virtual std::string ObterValorMoraJurosRemessa(int largura, const TTitulo& T);
    virtual std::string ObterNumeroParaModulo(const TTitulo& T);
    virtual std::string ObterDigitoModulo();
    virtual std::string ObterCampoLivre(const TTitulo& T);
    virtual void ObterNossoNumeroRemessa(const TTitulo& T, std::string& NossoNumero, std::string& Digito);
    // The CNAB-400 message record following the record numbered `sequencia`,
    // or "" when there is none.
    virtual std::string ObterRegistroMensagem400(const TTitulo& T, int sequencia);
    virtual std::string ObterCodigoEspecieDoc(const TTitulo& T);
    virtual std::string ObterTipoSacado(const TTitulo& T);
    virtual std::string ObterTipoSacadoAvalista(const TTitulo& T);
    virtual std::string ObterCodigoCarteiraEnvio(const TTitulo& T);
    virtual std::string ObterInstrucoes400(const TTitulo& T);
    virtual std::string ObterCodigoCaracTitulo(const TTitulo& T);
    virtual std::string ObterCodigoNegativacao(const TTitulo& T);
    virtual std::string ObterTipoDiasProtesto(const TTitulo& T);
    virtual std::string ObterCodigoAceite(const TTitulo& T);
    virtual std::string ObterCodigoMoraJuros(const TTitulo& T);
    virtual std::string ObterDataMoraJuros(const TTitulo& T, std::string_view formato);
    virtual std::string ObterCodigoDesconto(const TTitulo& T);
    virtual std::string ObterDataDesconto(const TTitulo& T, std::string_view formato);
    virtual std::string ObterCodigoMulta(const TTitulo& T);
    virtual std::string ObterDataMulta(const TTitulo& T, std::string_view formato);
    virtual std::string ObterNossoNumeroRetorno(const LinhaRetorno& linha);
    virtual int ObterTamanhoContaRemessa();
    virtual int ObterPosicaoNossoNumeroRetorno();
    virtual int ObterTamanhoNossoNumeroRetorno();
    virtual int ObterPosicaoCarteiraRetorno();
    virtual std::string ObterTipoInscricaoCedente();
    virtual std::string ObterResponsEmissao();
    virtual std::string ObterCampoConvenio(int largura);
    virtual std::string ObterDigitoAgencia();
    virtual std::string ObterDigitoConta();
    virtual std::string ObterDigitoAgenciaConta();
    virtual std::string ObterReservadoHeader240();

    // Public operations (also offered by TBanco).
    virtual std::string CalcularDigitoVerificador(const TTitulo& Titulo);
    virtual int CalcularTamMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                             const std::string& Convenio);
    virtual std::string TipoDescontoToString(TTipoDesconto AValue);
    virtual std::string TipoOcorrenciaToDescricao(TTipoOcorrencia TipoOcorrencia);
    virtual TTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia);
    virtual std::string TipoOCorrenciaToCod(TTipoOcorrencia TipoOcorrencia);
    virtual std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo);
    virtual std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, const std::string& CodMotivo);
    virtual std::string CompOcorrenciaOutrosDadosToDescricao(TComplementoOcorrenciaOutrosDados CompOcorrencia);
    virtual std::string CompOcorrenciaOutrosDadosToCodigo(TComplementoOcorrenciaOutrosDados CompOcorrencia);
    virtual TTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia);
    virtual std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia TipoOcorrencia);
    // The 44 digits: bank, currency "9", the general check digit, the
    // due-date factor, the amount and the bank's 25-digit free field
    // (ObterCampoLivre). Not a hook: a bank supplies the free field and, where
    // its bar code differs, the factor or check-digit hooks, and the checks
    // (free field of 25 digits, amount within 10 digits) always run.
    std::string MontarCodigoBarras(const TTitulo& Titulo);
    virtual std::string MontarCampoNossoNumero(const TTitulo& Titulo);
    virtual std::string MontarLinhaDigitavel(const std::string& CodigoBarras, const TTitulo& Titulo);
    virtual std::string MontarCampoCodigoCedente(const TTitulo& Titulo);
    virtual std::string MontarCampoCarteira(const TTitulo& Titulo);
    virtual void GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa);
    virtual void GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa);
    virtual void GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa);
    virtual void GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa);
    virtual void GerarRegistroTrailler400(RemessaContexto& ARemessa);
    virtual void GerarRegistroTrailler240(RemessaContexto& ARemessa);
    // The return readers: drivers that call the steps below for each record.
    // A layout overrides the steps, not the drivers.
    virtual void LerRetorno400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado);
    virtual void LerRetorno240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado);
    // The checks of the whole file (line shapes, sequence numbers, record
    // order, segment pairs, trailer counts), run by the engine before any
    // reader; raise naming the line.
    virtual void ConferirRetorno(const ArquivoRetorno& ARetorno);
    // The trailers' totals against the titles read, run by the engine after
    // the reader and before the result is used.
    void ConferirTotaisRetorno(const ArquivoRetorno& ARetorno, const RetornoResultado& Resultado);
    virtual std::string CalcularNomeArquivoRemessa();
    // True, or raises when the file's beneficiary is not the engine's (each
    // check is skipped with LeCedenteRetorno).
    virtual bool ValidarDadosRetorno(const std::string& AAgencia, const std::string& AContaCedente,
                                     const std::string& ACNPJCPF = "", bool AValidaCodCedente = false);

    // Sets the title's occurrence from the code read in a return file: the
    // raw code is kept, Tipo comes from CodOcorrenciaToTipo, and whether the
    // bank knows the code (ConheceOcorrencia) is recorded with it.
    void DefinirOcorrencia(TTitulo& titulo, std::string_view codigoLido);

    // Whether the bank lists the occurrence code in the current layout; the
    // text of a code read. Both from TabelaOcorrencias when the layout has
    // one, else from the three mappings above.
    virtual bool ConheceOcorrencia(int codigo);
    virtual std::string DescricaoOcorrencia(int codigo);
    // The text of a settlement channel code ("" when the bank lists none).
    std::string DescricaoCanalLiquidacao(std::string_view codigo) const;

    // ---- Code tables: a layout returns its constexpr rows (TabelasBanco.h);
    // the mappings above then answer from them.
    virtual std::span<const OcorrenciaRetorno> TabelaOcorrencias() const { return {}; }
    virtual std::span<const MotivosDoTipo> TabelaMotivos() const { return {}; }
    virtual std::span<const CanalLiquidacao> TabelaCanaisLiquidacao() const { return {}; }
    virtual std::span<const MovimentoRemessa> TabelaMovimentosRemessa() const { return {}; }
    virtual std::span<const MovimentoLido> TabelaMovimentosLidos() const { return {}; }

protected:
    // ---- Bar code parts.
    // The bar code from a free field, with the base checks; MontarCodigoBarras
    // calls it with ObterCampoLivre.
    std::string CodigoBarrasComCampoLivre(const TTitulo& Titulo, std::string_view campoLivre);

    // ---- CNAB 240 remittance segments.
    // A detail segment with positions 1-17 filled: bank, batch "0001", record
    // "3", the segment letter and the movement code (16-17); the sequence
    // (9-13) is written when the segment is added.
    Registro Segmento240(char letra, std::string_view codigoMovimento) const;
    // Writes the batch's next sequence number into 9-13, appends the segment
    // and counts it (QtdRegsLote).
    void AdicionarSegmento240(Registro&& segmento, RemessaContexto& ARemessa) const;
    // Counts the title and its amount for the batch trailer.
    static void ContarTitulo240(const TTitulo& Titulo, RemessaContexto& ARemessa);

    // ---- CNAB 400 return steps.
    // Header (line 1) and the beneficiary's first detail: bank check, file
    // facts, ValidarDadosRetorno, the file's beneficiary into the result.
    virtual void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado);
    // Whether the line is a title's detail (base: type "1").
    virtual bool EhDetalhe400(const LinhaRetorno& linha);
    // The fields of one detail.
    virtual void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo);
    // Its reason codes (319-328, or the answer at 295 for occurrence 19).
    virtual void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo);
    // What the trailer says about the titles (count, total), when the layout
    // carries it; nullopt (the base) checks nothing.
    virtual std::optional<TotaisRetorno> LerTotaisTrailer400(const LinhaRetorno& trailer);

    // ---- CNAB 240 return steps.
    virtual void LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado);
    virtual void LerSegmentoT(const LinhaRetorno& linha, TTitulo& titulo);
    virtual void LerSegmentoU(const LinhaRetorno& linha, TTitulo& titulo);
    // Any other segment letter (Y, W...): ignored by the base, never read as
    // U. `titulo` is the title of the last segment T (null before any).
    virtual void LerOutroSegmento240(const LinhaRetorno& linha, char segmento, TTitulo* titulo,
                                     RetornoResultado& Resultado);
    // The number the batch trailer (18-23) gives for a batch of `registros`
    // records counting its header and trailer (base: the same number).
    virtual long long RegistrosNoTrailerLote240(long long registros);
    // What a batch trailer says about its titles; nullopt checks nothing.
    virtual std::optional<TotaisRetorno> LerTotaisTrailerLote240(const LinhaRetorno& trailer);

    int fpDigito = 0;
    std::string fpNome = "Não definido";
    int fpNumero = 0;
    TCalcDigito fpModulo;
    int fpTamanhoAgencia = 4;
    int fpTamanhoCarteira = 0;
    int fpTamanhoConta = 10;
    bool fpCarteiraNumerica = true;
    TBanco* fpAOwner;
    int fpTamanhoMaximoNossoNum = 10;
    int fpTamanhoNumeroDocumento = 15;
    TStringList fpOrientacoesBanco;
    std::string fpCodigosMoraAceitos = "12";
    std::string fpCodigosGeracaoAceitos = "0123456789";
    int fpNumeroCorrespondente = 0;
    int fpLayoutVersaoArquivo = 0;
    int fpLayoutVersaoLote = 0;
    int fpCasasDecimaisMoraJuros = 2;
    int fpModuloMultiplicadorInicial = 0;
    int fpModuloMultiplicadorFinal = 0;
    int fpModuloMultiplicadorAtual = 0;
    std::string fpCodParametroMovimento;
    std::string fpDensidadeGravacao;
    LeiautesBanco fpLeiautes;
    ConferenciaRetorno fpConferencia;

    friend class BancoRegistro;
};

}  // namespace boleto
