#pragma once

#include <string>

#include "boleto/TBancoClass.h"

namespace boleto {

// Banco Santander (033): nosso número of 12 digits with a modulo-11 check
// digit, the free field with the beneficiary code and the modality, CNAB 240
// with segments P, Q, R and S for a registration (P alone for any other
// command), CNAB 400 with one message record per message line, both return
// readers, and the bank's occurrence and reason tables
// (BancoSantanderTabelas.h).
class TBancoSantander : public TBancoClass {
public:
    explicit TBancoSantander(TBanco& AOwner);

    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;
    std::string MontarCampoCarteira(const TTitulo& Titulo) override;
    std::string ObterCodigoEspecieDoc(const TTitulo& T) override;
    std::string ObterTipoSacado(const TTitulo& T) override;
    std::string ObterCodigoDesconto(const TTitulo& T) override;

    // The reasons of a CNAB 400 return come from one table whatever the
    // occurrence, with three-digit codes; CNAB 240 uses the tables by type.
    std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    using TBancoClass::CodMotivoRejeicaoToDescricao;

    std::span<const OcorrenciaRetorno> TabelaOcorrencias() const override;
    std::span<const MotivosDoTipo> TabelaMotivos() const override;
    std::span<const MovimentoRemessa> TabelaMovimentosRemessa() const override;
    std::span<const MovimentoLido> TabelaMovimentosLidos() const override;

    void GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) override;
    void GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTrailler400(RemessaContexto& ARemessa) override;
    void GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) override;
    void GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTrailler240(RemessaContexto& ARemessa) override;

protected:
    void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerSegmentoT(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerSegmentoU(const LinhaRetorno& linha, TTitulo& titulo) override;
    long long RegistrosNoTrailerLote240(long long registros) override;

private:
    // The beneficiary's codes as the files and the bar code carry them; a
    // code that is missing, not a number or too long raises naming it.
    std::string codigoCedente7() const;
    std::string modalidade3() const;
    std::string codigoTransmissao(int tamanho) const;
    // Agency, account and their digits with the sizes of the CNAB records.
    struct ContaSantander {
        std::string agencia, digitoAgencia, conta, digitoConta;
    };
    ContaSantander contaDosRegistros() const;

    void gerarSegmentoP(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
    void gerarSegmentoQ(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
    void gerarSegmentoR(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
    void gerarSegmentoS(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
};

}  // namespace boleto
