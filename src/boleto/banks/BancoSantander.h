#pragma once

#include <string>

#include "boleto/TBancoClass.h"

namespace boleto {

// Banco Santander (033): nosso número of 12 digits with a modulo-11 check
// digit, the free field with the beneficiary code and the modality, and the
// boxes printed on the boleto.
class TBancoSantander : public TBancoClass {
public:
    explicit TBancoSantander(TBanco& AOwner);

    std::string CalcularDigitoVerificador(const TTitulo& Titulo) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;
    std::string MontarCampoCarteira(const TTitulo& Titulo) override;

private:
    // The beneficiary's codes as the bar code carries them; a code that is
    // missing, not a number or too long raises naming it.
    std::string codigoCedente7() const;
    std::string modalidade3() const;
};

}  // namespace boleto
