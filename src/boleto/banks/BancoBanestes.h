#pragma once

#include <string>
#include <string_view>

#include "boleto/TBancoClass.h"

namespace boleto {

// Banestes (021). The nosso número has 8 digits and two modulo-11 check
// digits; the bar code's free field is the ASBACE key (number, account of 11
// digits, modality, bank and two check digits). The bank takes CNAB 400
// remittances only (header, detail, trailer) and its CNAB 400 returns are read
// here; a CNAB 240 return is read by the generic steps. The code tables are in
// BancoBanestesTabelas.h.
//
// The key is a function of the title: nothing computed for one title is kept
// in the class.
class TBancoBanestes : public TBancoClass {
public:
    explicit TBancoBanestes(TBanco& AOwner);

    // The two check digits of the nosso número, modulo 11 with weights 2 to
    // 13: the first over the 8 digits, the second over the 8 digits and the
    // first.
    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;

    // The ASBACE key (25 digits): nosso número (8), account (11), modality (1,
    // "4" when not given), "021" and the two digits. An account that is not 11
    // digits, a modality that is not one digit or a nosso número that is not
    // digits raises naming the field.
    std::string CalcularCampoASBACE(const TTitulo& Titulo) const;
    // The key as the boleto shows it: groups of four separated by a blank,
    // the last digit alone ("0000 1000 0000 0657 3314 0210 5").
    static std::string FormatarASBACE(std::string_view chave);
    // The two check digits appended to the key's first 23 digits; the first is
    // raised (9 becomes 0) while the second's remainder is 1.
    static std::string DigitosASBACE(std::string_view chave23);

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
    void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo) override;

private:
    // The account as the files carry it (11 digits): the account without its
    // first digit, followed by the account's digit.
    std::string contaDoArquivo() const;
};

}  // namespace boleto
