#pragma once

#include <string>

#include "boleto/TBancoClass.h"

namespace boleto {

// Banco Bradesco (237): nosso número of 11 digits with a modulo-11 check digit
// over wallet and number (weights 2 to 7; a remainder of 1 gives "P"), the
// free field with agency, wallet, number and account, CNAB 240 segments P, Q
// and R and the CNAB 400 detail. Headers, trailers, the CNAB 400 message
// record and both return readers are the generic ones, fed by this class's
// sizes and hooks; the bank's occurrence, reason and movement tables are in
// BancoBradescoTabelas.h.
class TBancoBradesco : public TBancoClass {
public:
    explicit TBancoBradesco(TBanco& AOwner);

    std::string ObterDigitoModulo() override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;

    std::span<const OcorrenciaRetorno> TabelaOcorrencias() const override;
    std::span<const MotivosDoTipo> TabelaMotivos() const override;
    std::span<const MovimentoRemessa> TabelaMovimentosRemessa() const override;
    std::span<const MovimentoLido> TabelaMovimentosLidos() const override;

    void GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) override;

    // The generic checks, and the CNAB 400 trailer's counts by occurrence
    // against the details.
    void ConferirRetorno(const ArquivoRetorno& ARetorno) override;

protected:
    // The generic detail, with the wallet of positions 22-24 in the bank's
    // two digits ("009" is wallet 09).
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;

private:
    // The fine of positions 67-70 of the CNAB 400 detail: a percentage with
    // two decimals, from a fixed amount when the title has one.
    static std::int64_t percentualMulta400(const TTitulo& T);
    // One character of a check digit of agency or account (a digit or "P"),
    // or the default when empty; anything longer or else raises naming it.
    static std::string digitoDeConta(std::string_view campo, std::string_view valor, std::string_view seVazio);
};

}  // namespace boleto
