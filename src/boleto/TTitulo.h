#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Date.h"
#include "Enumeracoes.h"
#include "Money.h"
#include "PrazoTitulo.h"
#include "Propriedade.h"
#include "TOcorrencia.h"
#include "TSacado.h"
#include "TStringList.h"

namespace boleto {

class TBoleto;

// Settlement data read from a return.
class TTituloLiquidacao {
    BOLETO_PROPRIEDADE(int, Banco, banco_)
    BOLETO_PROPRIEDADE(std::string, Agencia, agencia_)
    BOLETO_PROPRIEDADE(std::string, Origem, origem_)
    BOLETO_PROPRIEDADE(std::string, FormaPagto, formaPagto_)
};

// An invoice tied to a title.
class TDadosNFe {
    BOLETO_PROPRIEDADE(std::string, NumNFe, numNFe_)
    BOLETO_PROPRIEDADE(Money, ValorNFe, valorNFe_)
    BOLETO_PROPRIEDADE(Date, EmissaoNFe, emissaoNFe_)
    BOLETO_PROPRIEDADE(std::string, ChaveNFe, chaveNFe_)
};

using TListadeNFes = std::vector<std::unique_ptr<TDadosNFe>>;

// What most titles never fill (print texts, rarely used bank fields): kept
// apart and allocated on the first write, so that the 100,000 titles of a
// return file do not each carry these empty strings and lists.
struct TTituloRaros {
    std::string instrucao1_;
    std::string instrucao2_;
    std::string instrucao3_;
    std::string nossoNumeroCorrespondente_;
    std::string usoBanco_;
    std::string especieMod_;
    std::string codigoLiquidacaoDescricao_;
    std::string arquivoLogoEmp_;
    std::string competencia_;
    std::string referencia_;
    std::string versao_;
    std::string textoLivre_;
    TStringList mensagem_;
    TStringList informativo_;
    TStringList instrucoes_;
    TStringList detalhamento_;

    // What an unwritten title reads.
    static const TTituloRaros& Vazios();
};

// A property or string list that lives in TTituloRaros: reading an unwritten
// one gives the empty value without allocating; writing allocates the block.
#define TITULO_PROPRIEDADE_RARA(Tipo, Nome, campo) \
public:                                            \
    const Tipo& Nome() const {                     \
        return Raros().campo;                      \
    }                                              \
    void set##Nome(const Tipo& valor) {            \
        RarosParaEscrita().campo = valor;          \
    }                                              \
                                                   \
private:

#define TITULO_LISTA_RARA(Nome, campo)   \
public:                                  \
    TStringList& Nome() {                \
        return RarosParaEscrita().campo; \
    }                                    \
    const TStringList& Nome() const {    \
        return Raros().campo;            \
    }                                    \
                                         \
private:

// One title (one boleto). Made by TBoleto::CriarTituloNaLista, which takes
// some defaults from the bank and beneficiary of that moment; the list owns it.
class TTitulo {
public:
    explicit TTitulo(TBoleto& boleto);
    TTitulo(const TTitulo&) = delete;
    TTitulo& operator=(const TTitulo&) = delete;

    TBoleto& Boleto() const { return *boleto_; }

    // Due date; a new value recomputes the protest and negativation day
    // counts (or dates, when only the counts are set).
    Date Vencimento() const { return vencimento_; }
    void setVencimento(Date valor);

    // A number is left-padded with "0" to the bank's maximum length for the
    // title's wallet; a longer number raises and keeps the old value. An
    // empty value stays empty and a value with anything but digits ("12.345",
    // "-5") is kept as typed: a boleto or a file refuses both.
    const std::string& NossoNumero() const { return nossoNumero_; }
    void setNossoNumero(const std::string& valor);
    // Wallet: a positive number is padded to the bank's wallet length; other
    // texts, and numbers longer than the bank's wallet, stay as given.
    const std::string& Carteira() const { return carteira_; }
    void setCarteira(const std::string& valor);
    // What a return file holds, stored as read: normalising a number that the
    // bank printed could refuse or change it.
    void setNossoNumeroLido(const std::string& valor) { nossoNumero_ = valor; }
    void setCarteiraLida(const std::string& valor) { carteira_ = valor; }

    // Rounded to centavos by ABNT NBR 5891 (ties to the even centavo).
    Money ValorDocumento() const { return valorDocumento_; }
    void setValorDocumento(Money valor) { valorDocumento_ = valor.roundAbnt2(); }

    // Protest and negativation: a date and a day count kept in step
    // (PrazoTitulo); working days are Monday to Friday.
    Date DataProtesto() const { return protesto_.Data(); }
    void setDataProtesto(Date valor);
    int DiasDeProtesto() const { return protesto_.Dias(); }
    void setDiasDeProtesto(int valor);
    TTipoDiasIntrucao TipoDiasProtesto() const { return protesto_.Tipo(); }
    void setTipoDiasProtesto(TTipoDiasIntrucao valor);
    Date DataNegativacao() const { return negativacao_.Data(); }
    void setDataNegativacao(Date valor);
    int DiasDeNegativacao() const { return negativacao_.Dias(); }
    void setDiasDeNegativacao(int valor);
    TTipoDiasIntrucao TipoDiasNegativacao() const { return negativacao_.Tipo(); }
    void setTipoDiasNegativacao(TTipoDiasIntrucao valor);

    // Instalments: with a carnê print layout linked, the instalment may not
    // pass the total.
    int Parcela() const { return parcela_; }
    void setParcela(int valor);
    int TotalParcelas() const { return totalParcelas_; }
    void setTotalParcelas(int valor);

    // Bank codes of interest and of generation: one character that the bank
    // accepts; anything else raises and keeps the old value.
    const std::string& CodigoMora() const { return codigoMora_; }
    void setCodigoMora(const std::string& valor);
    const std::string& CodigoGeracao() const { return codigoGeracao_; }
    void setCodigoGeracao(const std::string& valor);

    const std::string& LinhaDigitada() const { return linhaDigitada_; }

    // The payer is allocated on the first change: a title read from a CNAB
    // 400 return has none, and an empty payer is a third of a title.
    TSacado& Sacado();
    const TSacado& Sacado() const;
    TOcorrencia& OcorrenciaOriginal() { return ocorrencia_; }
    const TOcorrencia& OcorrenciaOriginal() const { return ocorrencia_; }
    TTituloLiquidacao& Liquidacao() { return liquidacao_; }
    const TTituloLiquidacao& Liquidacao() const { return liquidacao_; }
    TListadeNFes& ListaDadosNFe() { return nfes_; }
    const TListadeNFes& ListaDadosNFe() const { return nfes_; }
    TDadosNFe& CriarNFeNaLista();

    // Prints this title alone through the engine's print component.
    void Imprimir();
    void GerarPDF();

    BOLETO_PROPRIEDADE(std::string, LocalPagamento, localPagamento_)
    BOLETO_PROPRIEDADE(Date, DataDocumento, dataDocumento_)
    BOLETO_PROPRIEDADE(std::string, NumeroDocumento, numeroDocumento_)
    BOLETO_PROPRIEDADE(std::string, EspecieDoc, especieDoc_)
    BOLETO_PROPRIEDADE(TAceiteTitulo, Aceite, aceite_)
    BOLETO_PROPRIEDADE(Date, DataProcessamento, dataProcessamento_)
    TITULO_PROPRIEDADE_RARA(std::string, NossoNumeroCorrespondente, nossoNumeroCorrespondente_)
    TITULO_PROPRIEDADE_RARA(std::string, UsoBanco, usoBanco_)
    BOLETO_PROPRIEDADE(TCarteiraEnvio, CarteiraEnvio, carteiraEnvio_)
    BOLETO_PROPRIEDADE(TCodigoDesconto, CodigoDesconto, codigoDesconto_)
    BOLETO_PROPRIEDADE(TCodigoJuros, CodigoMoraJuros, codigoMoraJuros_)
    BOLETO_PROPRIEDADE(TCodigoMulta, CodigoMulta, codigoMulta_)
    BOLETO_PROPRIEDADE(TCodigoNegativacao, CodigoNegativacao, codigoNegativacao_)
    TITULO_PROPRIEDADE_RARA(std::string, EspecieMod, especieMod_)
    TITULO_LISTA_RARA(Mensagem, mensagem_)
    TITULO_LISTA_RARA(Informativo, informativo_)
    TITULO_LISTA_RARA(Instrucoes, instrucoes_)
    TITULO_PROPRIEDADE_RARA(std::string, Instrucao1, instrucao1_)
    TITULO_PROPRIEDADE_RARA(std::string, Instrucao2, instrucao2_)
    TITULO_PROPRIEDADE_RARA(std::string, Instrucao3, instrucao3_)
    // How the title was paid, as the return's code; its text comes from the
    // current bank's channel table unless one was set.
    BOLETO_PROPRIEDADE(std::string, CodigoLiquidacao, codigoLiquidacao_)
public:
    std::string CodigoLiquidacaoDescricao() const;
    void setCodigoLiquidacaoDescricao(const std::string& valor) {
        RarosParaEscrita().codigoLiquidacaoDescricao_ = valor;
    }
    TITULO_LISTA_RARA(Detalhamento, detalhamento_)
    BOLETO_PROPRIEDADE(bool, Verso, verso_)
    TITULO_PROPRIEDADE_RARA(std::string, ArquivoLogoEmp, arquivoLogoEmp_)
    TITULO_PROPRIEDADE_RARA(std::string, Competencia, competencia_)
    BOLETO_PROPRIEDADE(TTipoDesconto, TipoDesconto, tipoDesconto_)
    BOLETO_PROPRIEDADE(TTipoDesconto, TipoDesconto2, tipoDesconto2_)
    BOLETO_LISTA(MotivoRejeicaoComando, motivoRejeicaoComando_)
    BOLETO_LISTA(DescricaoMotivoRejeicaoComando, descricaoMotivoRejeicaoComando_)
    BOLETO_PROPRIEDADE(Date, DataOcorrencia, dataOcorrencia_)
    BOLETO_PROPRIEDADE(Date, DataCredito, dataCredito_)
    BOLETO_PROPRIEDADE(Date, DataAbatimento, dataAbatimento_)
    BOLETO_PROPRIEDADE(Date, DataDesconto, dataDesconto_)
    BOLETO_PROPRIEDADE(Date, DataDesconto2, dataDesconto2_)
    BOLETO_PROPRIEDADE(Date, DataMoraJuros, dataMoraJuros_)
    BOLETO_PROPRIEDADE(Date, DataMulta, dataMulta_)
    BOLETO_PROPRIEDADE(Date, DataBaixa, dataBaixa_)
    BOLETO_PROPRIEDADE(Date, DataLimitePagto, dataLimitePagto_)
    BOLETO_PROPRIEDADE(Money, ValorDespesaCobranca, valorDespesaCobranca_)
    BOLETO_PROPRIEDADE(Money, ValorAbatimento, valorAbatimento_)
    BOLETO_PROPRIEDADE(Money, ValorDesconto, valorDesconto_)
    BOLETO_PROPRIEDADE(Money, ValorDesconto2, valorDesconto2_)
    BOLETO_PROPRIEDADE(Money, ValorMoraJuros, valorMoraJuros_)
    BOLETO_PROPRIEDADE(Money, ValorIOF, valorIOF_)
    BOLETO_PROPRIEDADE(Money, ValorOutrasDespesas, valorOutrasDespesas_)
    BOLETO_PROPRIEDADE(Money, ValorOutrosCreditos, valorOutrosCreditos_)
    BOLETO_PROPRIEDADE(Money, ValorPago, valorPago_)
    BOLETO_PROPRIEDADE(Money, ValorRecebido, valorRecebido_)
    TITULO_PROPRIEDADE_RARA(std::string, Referencia, referencia_)
    TITULO_PROPRIEDADE_RARA(std::string, Versao, versao_)
    BOLETO_PROPRIEDADE(std::string, SeuNumero, seuNumero_)
    // The fine as a percentage with four decimals, or an amount when
    // MultaValorFixo is set; exact, never a binary fraction.
    BOLETO_PROPRIEDADE(Money, PercentualMulta, percentualMulta_)
    BOLETO_PROPRIEDADE(bool, MultaValorFixo, multaValorFixo_)
    BOLETO_PROPRIEDADE(Money, ValorDescontoAntDia, valorDescontoAntDia_)
    TITULO_PROPRIEDADE_RARA(std::string, TextoLivre, textoLivre_)
    BOLETO_PROPRIEDADE(TTipoImpressao, TipoImpressao, tipoImpressao_)
    BOLETO_PROPRIEDADE(TCaracTitulo, CaracTitulo, caracTitulo_)
    BOLETO_PROPRIEDADE(TTipo_Pagamento, TipoPagamento, tipoPagamento_)
    BOLETO_PROPRIEDADE(int, QtdePagamentoParcial, qtdePagamentoParcial_)
    BOLETO_PROPRIEDADE(int, QtdeParcelas, qtdeParcelas_)
    BOLETO_PROPRIEDADE(Money, ValorMinPagamento, valorMinPagamento_)
    BOLETO_PROPRIEDADE(Money, ValorMaxPagamento, valorMaxPagamento_)
    BOLETO_PROPRIEDADE(Money, PercentualMinPagamento, percentualMinPagamento_)
    BOLETO_PROPRIEDADE(Money, PercentualMaxPagamento, percentualMaxPagamento_)

private:
    const TTituloRaros& Raros() const { return raros_ ? *raros_ : TTituloRaros::Vazios(); }
    TTituloRaros& RarosParaEscrita();

    TBoleto* boleto_;
    Date vencimento_;
    std::string nossoNumero_;
    std::string carteira_;
    Money valorDocumento_;
    PrazoTitulo protesto_;
    PrazoTitulo negativacao_;
    int parcela_ = 0;
    int totalParcelas_ = 0;
    std::string codigoMora_;
    std::string codigoGeracao_ = "2";
    std::string linhaDigitada_;
    std::unique_ptr<TSacado> sacado_;
    TOcorrencia ocorrencia_{*this};
    TTituloLiquidacao liquidacao_;
    TListadeNFes nfes_;
    std::unique_ptr<TTituloRaros> raros_;
};

}  // namespace boleto
