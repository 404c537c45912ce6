#pragma once

#include "boleto/TBancoClass.h"

namespace boleto::teste {

// A small bank layout used only by the tests, the benchmarks and the fuzz
// target, so that the generic writer and reader can run end to end before any
// real bank exists. It takes the registry entry cobBancoMercantil (389).
//
// Nosso número of 8 digits with the base modulo-11 digit over wallet + number;
// free field: wallet 3 + number 8 + digit + agency 4 + account 5 + account
// digit + "000". CNAB 400: one detail record "1" (plus the generic message
// record "2"); CNAB 240: segments P and Q. Return codes: 02 entry confirmed,
// 03 entry rejected, 06 settled, 09 written off.
class TBancoTeste : public TBancoClass {
public:
    explicit TBancoTeste(TBanco& owner);

    std::string ObterCampoLivre(const TTitulo& T) override;
    void GerarRegistroTransacao400(const TTitulo& T, RemessaContexto& aRemessa) override;
    void GerarRegistroTransacao240(const TTitulo& T, RemessaContexto& aRemessa) override;
    TTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    std::string TipoOCorrenciaToCod(TTipoOcorrencia TipoOcorrencia) override;
    std::string TipoOcorrenciaToDescricao(TTipoOcorrencia TipoOcorrencia) override;
    std::string CodMotivoRejeicaoToDescricao(TTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    using TBancoClass::CodMotivoRejeicaoToDescricao;

    // As a bank that writes CNAB 400 remittances only.
    void SoRemessa400() { fpLeiautes.remessa240 = false; }
};

inline constexpr TTipoCobranca kCobrancaTeste = cobBancoMercantil;

// Puts TBancoTeste in the registry for kCobrancaTeste while alive.
class RegistroBancoTeste {
public:
    RegistroBancoTeste();
    ~RegistroBancoTeste();
    RegistroBancoTeste(const RegistroBancoTeste&) = delete;
    RegistroBancoTeste& operator=(const RegistroBancoTeste&) = delete;
};

}  // namespace boleto::teste
