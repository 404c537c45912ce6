#pragma once

#include <string>
#include <string_view>

#include "boleto/TBancoClass.h"

namespace boleto {

// Banco Itaú (341): nosso número of 8 digits with a modulo-10 check digit,
// the 25-digit free field, CNAB 240 segments P, Q and R, the whole CNAB 400
// remittance but its trailer, the CNAB 400 return steps that differ from the
// generic ones, and the bank's occurrence, reason and settlement-channel
// tables (BancoItauTabelas.h).
class TBancoItau : public TBancoClass {
public:
    explicit TBancoItau(TBanco& AOwner);

    // Settlement channel (positions 393-394 of a CNAB 400 return) as text;
    // empty for a code the bank does not list.
    std::string CodigoLiquidacao_Descricao(const std::string& CodLiquidacao) const;

    std::string ObterNumeroParaModulo(const TTitulo& T) override;
    std::string ObterCampoLivre(const TTitulo& T) override;
    std::string ObterRegistroMensagem400(const TTitulo& T, int sequencia) override;
    std::string ObterCodigoEspecieDoc(const TTitulo& T) override;
    std::string ObterTipoSacado(const TTitulo& T) override;
    std::string ObterInstrucoes400(const TTitulo& T) override;
    int ObterPosicaoNossoNumeroRetorno() override;
    int ObterPosicaoCarteiraRetorno() override;
    std::string ObterCampoConvenio(int largura) override;
    std::string ObterDigitoAgencia() override;
    std::string ObterDigitoConta() override;
    std::string ObterDigitoAgenciaConta() override;
    std::string ObterReservadoHeader240() override;

    std::span<const OcorrenciaRetorno> TabelaOcorrencias() const override;
    std::span<const MotivosDoTipo> TabelaMotivos() const override;
    std::span<const CanalLiquidacao> TabelaCanaisLiquidacao() const override;
    std::span<const MovimentoRemessa> TabelaMovimentosRemessa() const override;
    std::span<const MovimentoLido> TabelaMovimentosLidos() const override;

    std::string MontarCampoNossoNumero(const TTitulo& Titulo) override;
    std::string MontarCampoCodigoCedente(const TTitulo& Titulo) override;

    void GerarRegistroHeader400(int NumeroRemessa, RemessaContexto& ARemessa) override;
    void GerarRegistroTransacao400(const TTitulo& Titulo, RemessaContexto& aRemessa) override;
    void GerarRegistroTransacao240(const TTitulo& Titulo, RemessaContexto& aRemessa) override;

protected:
    void LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) override;
    void LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) override;
    void LerMotivos400(const LinhaRetorno& linha, TTitulo& titulo) override;
    std::optional<TotaisRetorno> LerTotaisTrailer400(const LinhaRetorno& trailer) override;

private:
    // Instrucao1 as the CNAB 400 detail sends it: a protest date after the
    // due date turns an empty first instruction into protest code 34 or 35.
    std::string instrucao1Para400(const TTitulo& T) const;
    // Agency, account and digit with the sizes the free field and the CNAB
    // records are made for; other sizes raise instead of shifting fields.
    void conferirTamanhos(const TTitulo& T) const;
    void gerarRegistro1(const TTitulo& T, RemessaContexto& aRemessa);
    void gerarRegistro61(const TTitulo& T, RemessaContexto& aRemessa);
};

}  // namespace boleto
