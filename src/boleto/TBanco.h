/*
 * Declares the facade the rest of the engine talks to. TBanco keeps a back-reference to its
 * TBoleto and one owned TBancoClass, and almost every member forwards to that class unchanged.
 * Only the payment-place text is held here as well, as a cache. Copying is deleted because the
 * owned class is created with a reference back to this very object.
 */
#pragma once

#include <memory>
#include <string>

#include "TBancoClass.h"

namespace boleto {

class TBoleto;

// The engine's bank: owns exactly one bank class, chosen by TipoCobranca
// through the registry, and forwards every public operation to it. Nothing
// outside may keep a pointer to the bank class: a switch replaces it.
class TBanco {
public:
    // The owner must outlive this object; it is stored as a pointer that no shown member
    // reassigns.
    explicit TBanco(TBoleto& AOwner);
    ~TBanco();
    TBanco(const TBanco&) = delete;
    TBanco& operator=(const TBanco&) = delete;

    TBoleto& Boleto() const { return *boleto_; }
    TTipoCobranca TipoCobranca() const { return tipoCobranca_; }
    // A new value frees the bank class and creates the registry's class for
    // it; the same value keeps the instance.
    void setTipoCobranca(TTipoCobranca valor);
    // The reference names the instance current at the call; setTipoCobranca destroys it when the
    // type changes.
    TBancoClass& BancoClass() const { return *bancoClass_; }

    int Numero() const { return bancoClass_->Numero(); }
    int Digito() const { return bancoClass_->Digito(); }
    // A reference into the current bank class, invalid once setTipoCobranca picks another type.
    const std::string& Nome() const { return bancoClass_->Nome(); }
    int NumeroCorrespondente() const { return bancoClass_->NumeroCorrespondente(); }
    int TamanhoMaximoNossoNum() const { return bancoClass_->TamanhoMaximoNossoNum(); }
    // These setters write into the current bank class only; setTipoCobranca copies none of them
    // into the class it creates, so they must be set again after a switch.
    void setTamanhoMaximoNossoNum(int v) { bancoClass_->setTamanhoMaximoNossoNum(v); }
    int LayoutVersaoArquivo() const { return bancoClass_->LayoutVersaoArquivo(); }
    void setLayoutVersaoArquivo(int v) { bancoClass_->setLayoutVersaoArquivo(v); }
    int LayoutVersaoLote() const { return bancoClass_->LayoutVersaoLote(); }
    void setLayoutVersaoLote(int v) { bancoClass_->setLayoutVersaoLote(v); }
    int CasasDecimaisMoraJuros() const { return bancoClass_->CasasDecimaisMoraJuros(); }
    void setCasasDecimaisMoraJuros(int v) { bancoClass_->setCasasDecimaisMoraJuros(v); }
    const std::string& DensidadeGravacao() const { return bancoClass_->DensidadeGravacao(); }
    void setDensidadeGravacao(const std::string& v) { bancoClass_->setDensidadeGravacao(v); }
    const TStringList& OrientacoesBanco() const { return bancoClass_->OrientacoesBanco(); }
    // Replaces the whole list through the bank class's mutable accessor.
    void setOrientacoesBanco(const TStringList& linhas) { bancoClass_->OrientacoesBanco() = linhas; }
    int TamanhoAgencia() const { return bancoClass_->TamanhoAgencia(); }
    int TamanhoConta() const { return bancoClass_->TamanhoConta(); }
    int TamanhoCarteira() const { return bancoClass_->TamanhoCarteira(); }
    int TamanhoNumeroDocumento() const { return bancoClass_->TamanhoNumeroDocumento(); }
    const std::string& CodigosMoraAceitos() const { return bancoClass_->CodigosMoraAceitos(); }
    const std::string& CodigosGeracaoAceitos() const { return bancoClass_->CodigosGeracaoAceitos(); }

    // Cached text: the bank's own until the caller assigns one (trailing
    // blanks removed); a switch of bank drops a cache that still held the
    // old bank's text.
    std::string LocalPagamento();
    void setLocalPagamento(const std::string& valor);

    // Results and exceptions of the calculations below come straight from the current bank class.
    std::string CalcularDigitoVerificador(const TTitulo& T) { return bancoClass_->CalcularDigitoVerificador(T); }
    int CalcularTamMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                     const std::string& Convenio) {
        return bancoClass_->CalcularTamMaximoNossoNumero(Carteira, NossoNumero, Convenio);
    }
    std::string TipoOcorrenciaToDescricao(TTipoOcorrencia t) { return bancoClass_->TipoOcorrenciaToDescricao(t); }
    TTipoOcorrencia CodOcorrenciaToTipo(int c) { return bancoClass_->CodOcorrenciaToTipo(c); }
    std::string TipoOCorrenciaToCod(TTipoOcorrencia t) { return bancoClass_->TipoOCorrenciaToCod(t); }
    std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia t, int c) {
        return bancoClass_->CodMotivoRejeicaoToDescricao(t, c);
    }
    std::string CompOcorrenciaOutrosDadosToDescricao(TComplementoOcorrenciaOutrosDados c) {
        return bancoClass_->CompOcorrenciaOutrosDadosToDescricao(c);
    }
    std::string CompOcorrenciaOutrosDadosToCodigo(TComplementoOcorrenciaOutrosDados c) {
        return bancoClass_->CompOcorrenciaOutrosDadosToCodigo(c);
    }
    TTipoOcorrencia CodOcorrenciaToTipoRemessa(int c) { return bancoClass_->CodOcorrenciaToTipoRemessa(c); }
    std::string TipoOcorrenciaToCodRemessa(TTipoOcorrencia t) { return bancoClass_->TipoOcorrenciaToCodRemessa(t); }
    std::string MontarCodigoBarras(const TTitulo& T) { return bancoClass_->MontarCodigoBarras(T); }
    std::string MontarCampoNossoNumero(const TTitulo& T) { return bancoClass_->MontarCampoNossoNumero(T); }
    std::string MontarLinhaDigitavel(const std::string& CodigoBarras, const TTitulo& T) {
        return bancoClass_->MontarLinhaDigitavel(CodigoBarras, T);
    }
    std::string MontarCampoCodigoCedente(const TTitulo& T) { return bancoClass_->MontarCampoCodigoCedente(T); }
    std::string MontarCampoCarteira(const TTitulo& T) { return bancoClass_->MontarCampoCarteira(T); }
    // The record writers keep all per-run state in the given RemessaContexto. Nothing here checks
    // that the 400 or 240 writer matches that context's layout.
    void GerarRegistroHeader400(int n, RemessaContexto& r) { bancoClass_->GerarRegistroHeader400(n, r); }
    void GerarRegistroHeader240(int n, RemessaContexto& r) { bancoClass_->GerarRegistroHeader240(n, r); }
    void GerarRegistroTransacao400(const TTitulo& T, RemessaContexto& r) {
        bancoClass_->GerarRegistroTransacao400(T, r);
    }
    void GerarRegistroTransacao240(const TTitulo& T, RemessaContexto& r) {
        bancoClass_->GerarRegistroTransacao240(T, r);
    }
    void GerarRegistroTrailler400(RemessaContexto& r) { bancoClass_->GerarRegistroTrailler400(r); }
    void GerarRegistroTrailler240(RemessaContexto& r) { bancoClass_->GerarRegistroTrailler240(r); }
    // The return-file readers put what they read into the given RetornoResultado.
    void LerRetorno400(const ArquivoRetorno& a, RetornoResultado& r) { bancoClass_->LerRetorno400(a, r); }
    void LerRetorno240(const ArquivoRetorno& a, RetornoResultado& r) { bancoClass_->LerRetorno240(a, r); }
    std::string CalcularNomeArquivoRemessa() { return bancoClass_->CalcularNomeArquivoRemessa(); }
    // Without the last two arguments, an empty CNPJ/CPF and false for the beneficiary-code check
    // are passed on.
    bool ValidarDadosRetorno(const std::string& AAgencia, const std::string& AContaCedente,
                             const std::string& ACNPJCPF = "", bool AValidaCodCedente = false) {
        return bancoClass_->ValidarDadosRetorno(AAgencia, AContaCedente, ACNPJCPF, AValidaCodCedente);
    }

private:
    TBoleto* boleto_;
    // Starts at cobNenhum, the type the constructor builds, so a first setTipoCobranca(cobNenhum)
    // keeps that instance.
    TTipoCobranca tipoCobranca_ = cobNenhum;
    std::unique_ptr<TBancoClass> bancoClass_;
    // Empty means not yet read; LocalPagamento fills it from the bank class on first use.
    std::string localPagamento_;
};

}  // namespace boleto
