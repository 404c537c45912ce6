#pragma once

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
#include "TipoOcorrencia.h"

namespace boleto {

class TBanco;
class TBoleto;
class TCedente;
class TTitulo;

// The base of every bank layout: FEBRABAN behaviour that a bank overrides
// only where it differs.
//
// How to write a bank layout (one file per bank under src/boleto/banks/):
//
// * Derive from TBancoClass and, in the constructor, set the identity and
//   sizes through the protected fields (fpNumero, fpDigito, fpNome,
//   fpTamanhoMaximoNossoNum, fpTamanhoAgencia, fpTamanhoConta,
//   fpTamanhoCarteira, fpTamanhoNumeroDocumento, fpLayoutVersaoArquivo,
//   fpLayoutVersaoLote, fpDensidadeGravacao, fpModuloMultiplicador*...).
//   A bank whose wallets are codes rather than numbers ("RG", "SR") sets
//   fpCarteiraNumerica to false; otherwise a wallet with anything but digits
//   is refused before a boleto or a file is made.
//   Add the class to the switch in BancoRegistro.cpp.
//
// * Numbering and bar code: override ObterNumeroParaModulo /
//   CalcularDigitoVerificador for the nosso-número digit, and
//   ObterCampoLivre (25 digits) or MontarCodigoBarras. The base bar code and
//   digitable line use ObterCampoLivre and refuse a free field that is not 25
//   digits.
//
// * Remittance records: the writer (TBoleto::GerarRemessaStream) calls
//   GerarRegistroHeader*, then GerarRegistroTransacao* once per title, then
//   GerarRegistroTrailler*, passing one RemessaContexto for the whole run.
//   Build each line with Registro (1-based positions as in the bank's manual;
//   N fields refuse overflow, negative values and non-digits; A fields are cut
//   and cleaned of control characters) and append it with
//   ARemessa.Adicionar(...), which checks the length (240 or 400). A CNAB-400
//   record's sequence number is ARemessa.Count() + 1. A CNAB-240 writer counts
//   the segments it writes in ARemessa.QtdRegsLote (the sequence of the next
//   segment is QtdRegsLote + 1), the titles in QtdRegsCobranca and their
//   amount in VlrRegsCobranca; the generic 240 trailer writes those counters.
//   Titles are const: derive values locally, never change the title. Keep no
//   per-run state in the bank class: put it in the context.
//   A title for which the bank writes no detail record stops the remittance
//   ("Layout ... não suportado pelo banco"), so a bank without a layout can
//   never produce an empty or malformed file.
//
// * Return reading: TBoleto::LerRetorno has already checked the file (layout,
//   bank number, every line no longer than the layout, last line a trailer)
//   and calls LerRetorno400 or LerRetorno240 with the ArquivoRetorno and a
//   RetornoResultado. The reader reads fields with LinhaRetorno (positions
//   past a short line read as blanks; valor() and inteiroObrigatorio() raise
//   naming the line on a non-digit), puts the header facts and the file's
//   beneficiary into the result, and creates one title per event with
//   Resultado.CriarTitulo(). Store NossoNumero and Carteira with
//   setNossoNumeroLido / setCarteiraLida (as read, never refused), and set
//   the occurrence with DefinirOcorrencia(titulo, code read), which keeps the
//   code read so an unknown code never passes for a known one. The engine
//   takes the result only when the reader returns without raising.
//
// * Occurrence tables: override CodOcorrenciaToTipo, TipoOCorrenciaToCod,
//   TipoOcorrenciaToDescricao, CodMotivoRejeicaoToDescricao,
//   CodOcorrenciaToTipoRemessa and TipoOcorrenciaToCodRemessa, usually as
//   static tables; use Layout() where the codes depend on CNAB 240/400.
//
// Errors are EBoleto with a Portuguese text; put new texts in Mensagens.h
// or in the bank's own file.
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
    virtual std::string MontarCodigoBarras(const TTitulo& Titulo);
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
    virtual void LerRetorno400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado);
    virtual void LerRetorno240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado);
    virtual std::string CalcularNomeArquivoRemessa();
    // True, or raises when the file's beneficiary is not the engine's (each
    // check is skipped with LeCedenteRetorno).
    virtual bool ValidarDadosRetorno(const std::string& AAgencia, const std::string& AContaCedente,
                                     const std::string& ACNPJCPF = "", bool AValidaCodCedente = false);

    // Sets the title's occurrence from the code read in a return file: the
    // raw code is kept and Tipo comes from CodOcorrenciaToTipo.
    void DefinirOcorrencia(TTitulo& titulo, std::string_view codigoLido);

protected:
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

    friend class BancoRegistro;
};

}  // namespace boleto
