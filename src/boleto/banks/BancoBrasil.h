#pragma once

#include <string>
#include <string_view>

#include "boleto/TBancoClass.h"

namespace boleto {

// Banco do Brasil (001). Everything turns on the beneficiary's agreement
// (Cedente.Convenio, 4 to 7 digits): the length and make-up of the nosso
// número, its check digit (modulo 11, weights 9 to 2, remainder 10 is "X"),
// the three shapes of the bar code's free field, the CNAB 400 record type
// ("1" or "7") and where a return carries the nosso número. CNAB 240
// segments P, Q, R (and S for boletos sent by e-mail), the CNAB 400 detail
// with its fine record "5", both return readers and the bank's code tables
// (BancoBrasilTabelas.h).
class TBancoBrasil : public TBancoClass {
public:
    explicit TBancoBrasil(TBanco& AOwner);

    // How the agreement and the wallet make up a title's nosso número. A
    // function of the title and the beneficiary of the moment, never kept.
    struct NossoNumeroBB {
        std::string convenio;  // the agreement, trimmed
        int maximo = 0;        // CalcularTamMaximoNossoNumero for the title
        bool livre17 = false;  // agreement of 6, wallet 16/18, free 17-digit number (service 21)
        std::string completo;  // the full nosso número (11 or 17 digits)
        // Whether the check digit goes with it (not for 17-digit numbers).
        bool comDigito() const { return completo.size() != 17; }
    };
    // Raises (naming the title) for an agreement that is empty, not digits
    // or longer than 7, and for a number that does not fit the digits the
    // agreement leaves, instead of cutting it.
    NossoNumeroBB ObterNossoNumeroCompleto(const TTitulo& T);

    int CalcularTamMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                     const std::string& Convenio) override;
    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;
    std::string MontarCampoCarteira(const TTitulo& Titulo) override;
    std::string ObterCodigoEspecieDoc(const TTitulo& T) override;
    // Wallets 11, 31 and 51, and 12, 15 and 17 when the bank prints the
    // boleto (ResponEmissao other than tbCliEmite). CNAB 400 sends zeros for
    // them whatever the title's number; CNAB 240 only for a title printed by
    // the bank that has no number yet.
    bool BancoNumeraTitulo(const TTitulo& T) const override;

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

    // The CNAB 240 file layout version written (30, 40, 80, 82, 83, 84 or
    // 87; 30 for any other LayoutVersaoArquivo) and its batch version.
    int VersaoArquivo240() const;
    static int VersaoLote240(int versaoArquivo);

protected:
    void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    bool EhDetalhe400(const LinhaRetorno& linha) override;
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerSegmentoT(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerSegmentoU(const LinhaRetorno& linha, TTitulo& titulo) override;

private:
    // The trimmed agreement; raises when it is empty.
    std::string_view convenioInformado(const std::string& convenio) const;
    void gerarDetalhe400(const TTitulo& T, RemessaContexto& aRemessa);
    void gerarMulta400(const TTitulo& T, RemessaContexto& aRemessa);
};

}  // namespace boleto
