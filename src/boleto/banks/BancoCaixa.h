#pragma once

#include <array>
#include <string>
#include <string_view>

#include "boleto/TBancoClass.h"

namespace boleto {

// Caixa Econômica Federal (104), collection scheme SIGCB: wallets "RG" and
// "SR", a 17-digit nosso número (modality code + 15 digits) with a modulo-11
// digit, a beneficiary code of 6 digits (or 7 with the layout versions that
// carry it) with its own digit, the whole CNAB 240 and CNAB 400 remittance,
// both return readers and the bank's code tables (BancoCaixaTabelas.h).
class TCaixaEconomica : public TBancoClass {
public:
    explicit TCaixaEconomica(TBanco& AOwner);

    std::string LocalPagamento() const override;

    // Check digit of the beneficiary code (6 or 7 digits).
    std::string CalcularDVCedente(const TTitulo& Titulo);
    // Settlement channel as text; empty for a code the bank does not list.
    std::string CodigoLiquidacao_Descricao(int CodLiquidacao) const;

    // Modality code: "1" for RG, "2" for SR, then "1" when the bank sends the
    // boleto and "4" when the beneficiary does. Raises for any other wallet.
    std::string CodigoModalidade(const TTitulo& T) const;
    // Modality code followed by the 15 digits of the nosso número.
    std::string NossoNumeroCompleto(const TTitulo& T) const;
    // The beneficiary code with the width of the layout versions (6 or 7);
    // raises when it has more significant digits than the width.
    std::string CodigoBeneficiario() const;
    // Whether the layout versions carry a 7-digit beneficiary code.
    bool CodigoBeneficiarioDeSeteDigitos() const;
    // Emission code of the remittance (positions P61-62 / 400 28-29).
    std::string CodigoEmissao(TLayoutRemessa layout) const;

    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string ObterCodigoEspecieDoc(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;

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
    std::string ObterRegistroMensagem400(const TTitulo& T, int sequencia) override;

protected:
    void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    bool EhDetalhe400(const LinhaRetorno& linha) override;
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo) override;

    void LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerSegmentoT(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerSegmentoU(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerOutroSegmento240(const LinhaRetorno& linha, char segmento, TTitulo* titulo,
                             RetornoResultado& Resultado) override;

private:
    // The layout versions written in the files. 0 means "not set" (the
    // collection screen starts the engine with 0): the bank's 050 and 030.
    int versaoArquivo() const;
    int versaoLote() const;
    // The 17 digits of NossoNumeroCompleto without a heap allocation (the bar
    // code builds one per title).
    std::array<char, 17> nossoNumero17(const TTitulo& T) const;
    // The beneficiary code right-padded with "0" to 7, as the records carry it.
    std::string codigoBeneficiarioEm7() const;
    // Agency with only digits, for the records (its own width checks there).
    std::string agenciaDigitos() const;
    // The agency in the 4 positions of the CNAB 400 records; raises when it
    // has more significant digits.
    std::string agenciaDe4Digitos() const;
    void gerarSegmentosS(const TTitulo& T, const std::string& movimento, RemessaContexto& aRemessa) const;
};

}  // namespace boleto
