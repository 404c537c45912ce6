#pragma once

#include <string>
#include <string_view>

#include "boleto/TBancoClass.h"

namespace boleto {

// HSBC (399). Two collection schemes, chosen by each title's wallet:
// * CSB, registered collection: the CSB number of 11 digits (a 10-digit base
//   and its modulo-11 digit) in the free field with agency and account, and
//   the CNAB 400 remittance (header, detail, trailer);
// * CNR, collection without registration: a nosso número of 13 digits with
//   three check characters, the due date in day-of-year form in the free
//   field; not sent in remittances.
// Both return layouts are read; CNAB 240 remittances are not written. The
// occurrence and reason tables are in BancoHSBCTabelas.h.
//
// The scheme is a function of the title: nothing a title sets is kept in the
// class, so a CSB title never changes how the next CNR title or a return is
// read.
class TBancoHSBC : public TBancoClass {
public:
    explicit TBancoHSBC(TBanco& AOwner);

    enum class Esquema { invalido, csb, cnr };
    // "CSB" or the product code 1 (typed "1" and kept as "001" by the
    // wallet's setter) is CSB; "CNR" or 2 is CNR; letter case is ignored.
    static Esquema EsquemaDaCarteira(std::string_view carteira);

    // CSB: the CSB number's digit; CNR: the three check characters
    // (first digit, "4", second digit).
    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    // CSB: 5 digits (joined to the agreement) or, for a longer number, 10
    // (the range prefix and the sequence the collection screen builds);
    // CNR and any other wallet: 13. A function of the arguments only.
    int CalcularTamMaximoNossoNumero(const std::string& Carteira, const std::string& NossoNumero,
                                     const std::string& Convenio) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;
    std::string ObterCodigoEspecieDoc(const TTitulo& T) override;

    // The CSB number (11 digits): the 10-digit base (the agreement and the
    // last 5 digits of a short nosso número, or a nosso número of 10 digits
    // as it is) followed by its modulo-11 digit, weights 2 to 7.
    std::string NumeroCSB(const TTitulo& T) const;

    std::span<const OcorrenciaRetorno> TabelaOcorrencias() const override;
    std::span<const MotivosDoTipo> TabelaMotivos() const override;
    std::span<const MovimentoRemessa> TabelaMovimentosRemessa() const override;
    std::span<const MovimentoLido> TabelaMovimentosLidos() const override;

    void GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) override;
    void GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTrailler400(RemessaContexto& ARemessa) override;

protected:
    void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerCabecalho240(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerSegmentoT(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerSegmentoU(const LinhaRetorno& linha, TTitulo& titulo) override;

private:
    // The title's scheme; any other wallet raises "Carteira Inválida".
    Esquema esquema(const TTitulo& T) const;
    // The three CNR check characters.
    std::string digitosCNR(const TTitulo& T) const;
    // The beneficiary's numbers appended as the bar code and the records
    // carry them (code 7, agency 4, account 5 and its digit 2); a value that
    // is missing, not a number or too long raises naming it.
    void acrescentarCodigoCedente(std::string& destino) const;
    void acrescentarAgencia(std::string& destino) const;
    void acrescentarContaComDigito(std::string& destino) const;
    void acrescentarNumeroCSB(std::string& destino, const TTitulo& T) const;
};

}  // namespace boleto
