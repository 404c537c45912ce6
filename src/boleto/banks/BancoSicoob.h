#pragma once

#include <string>

#include "boleto/TBancoClass.h"

namespace boleto {

// Sicoob (756): nosso número of 7 digits with a check digit weighted by the
// fixed string 3197 over cooperative, beneficiary code and number; the free
// field with wallet, cooperative, modality, beneficiary code, number and
// instalment; CNAB 240 with segments P, Q, R and S for every title; its own
// CNAB 400; both return readers; and the bank's code tables
// (BancoSicoobTabelas.h).
class TBancoob : public TBancoClass {
public:
    explicit TBancoob(TBanco& AOwner);

    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;
    std::string ObterCodigoEspecieDoc(const TTitulo& T) override;
    std::string ObterResponsEmissao() override;

    std::span<const OcorrenciaRetorno> TabelaOcorrencias() const override;
    std::span<const MotivosDoTipo> TabelaMotivos() const override;
    std::span<const CanalLiquidacao> TabelaCanaisLiquidacao() const override;
    std::span<const MovimentoRemessa> TabelaMovimentosRemessa() const override;
    std::span<const MovimentoLido> TabelaMovimentosLidos() const override;

    void GerarRegistroHeader240(int NumeroRemessa, RemessaContexto& ARemessa) override;
    void GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTrailler240(RemessaContexto& ARemessa) override;
    void GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) override;
    void GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTrailler400(RemessaContexto& ARemessa) override;

    // The beneficiary's numbers at the widths the bank reads them; a value
    // that is missing, not a number, or that would lose a digit raises
    // naming the field.
    std::string Agencia4() const;
    std::string CodigoCedente(std::size_t largura) const;
    std::string Modalidade2() const;

protected:
    void LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerSegmentoT(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerSegmentoU(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerOutroSegmento240(const LinhaRetorno& linha, char segmento, TTitulo* titulo,
                             RetornoResultado& Resultado) override;
    void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo) override;

private:
    // The layout versions the collection screen leaves at 0 are the bank's.
    int versaoArquivo() const;
    int versaoLote() const;
    // Positions 38-47 of segment P: the number and its digit, or the number
    // as it is when it is made of zeros (the bank numbers the title).
    std::string nossoNumeroComDigito(const TTitulo& T);
    // The beneficiary of a return file against the engine's (skipped with
    // LeCedenteRetorno).
    void conferirCedente(const std::string& documento, const std::string& agencia, const std::string& conta,
                         const std::string& digitoConta) const;

    void gerarSegmentoP(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
    void gerarSegmentoQ(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
    void gerarSegmentoR(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
    void gerarSegmentoS(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa);
};

}  // namespace boleto
