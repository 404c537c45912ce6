// Santander code tables: occurrences by layout, reasons, remittance movements.
#include <gtest/gtest.h>

#include <map>

#include "SantanderCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace santander_teste;

namespace {

bool liquidacao(TTipoOcorrencia tipo) {
    return tipo == toRetornoLiquidado || tipo == toRetornoLiquidadoPorConta ||
           tipo == toRetornoLiquidadoSaldoRestante || tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro ||
           tipo == toRetornoLiquidadoEmCartorio;
}

// ---------------------------------------------------------------- tables

TEST(SantanderTabelas, OcorrenciasPorLayout) {
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();

    // The Part's example: 51 is a DDA occurrence in CNAB 240 only.
    EXPECT_EQ(b240.CodOcorrenciaToTipo(51), toRetornoTituloDDAReconhecidoPagador);
    EXPECT_EQ(b240.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador),
              "51-Título DDA Reconhecido Pelo Sacado");
    EXPECT_EQ(b400.CodOcorrenciaToTipo(51), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b400.TipoOcorrenciaToDescricao(toRetornoTituloDDAReconhecidoPagador),
              "35-Título DDA Reconhecido Pelo Sacado");

    // Layout rows first, in both directions.
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoRetiradoDeCartorio), "24");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoRetiradoDeCartorio), "22");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoProtestar), "25");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), "26");
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoProtestar), "19");
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoRecebimentoInstrucaoSustarProtesto), "20");
    EXPECT_EQ(b400.TipoOcorrenciaToDescricao(toRetornoRecebimentoInstrucaoProtestar), "25-Protestar Título");
    EXPECT_EQ(b240.CodOcorrenciaToTipo(17), toRetornoLiquidadoAposBaixaOuNaoRegistro);
    EXPECT_EQ(b400.CodOcorrenciaToTipo(17), toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(b240.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias);
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoChequeDevolvido), "02") << "tipo sem linha";
    EXPECT_EQ(b240.TipoOcorrenciaToDescricao(toRemessaRegistrar), "");

    // Every settlement code of both layouts is a settlement.
    for (int codigo : {6, 7, 8, 17}) {
        EXPECT_TRUE(liquidacao(b240.CodOcorrenciaToTipo(codigo))) << codigo;
        EXPECT_TRUE(liquidacao(b400.CodOcorrenciaToTipo(codigo))) << codigo;
    }

    // Every row reads back to itself in the layouts it belongs to, except
    // the common codes whose type a row of the layout already answers (22 in
    // CNAB 240; 19 and 20 in CNAB 400).
    for (int codigo = 0; codigo < 100; ++codigo) {
        for (TBanco* banco : {&b400, &b240}) {
            const TTipoOcorrencia tipo = banco->CodOcorrenciaToTipo(codigo);
            if (tipo == toRetornoOutrasOcorrencias) continue;
            const std::map<int, std::string> respondidos = banco == &b400
                                                               ? std::map<int, std::string>{{19, "25"}, {20, "26"}}
                                                               : std::map<int, std::string>{{22, "24"}};
            if (respondidos.contains(codigo)) {
                EXPECT_EQ(banco->TipoOCorrenciaToCod(tipo), respondidos.at(codigo));
                continue;
            }
            EXPECT_EQ(banco->TipoOCorrenciaToCod(tipo), NumeroComZeros(codigo, 2)) << codigo;
            EXPECT_EQ(banco->TipoOcorrenciaToDescricao(tipo).substr(0, 3), NumeroComZeros(codigo, 2) + "-");
        }
    }
}

TEST(SantanderTabelas, Motivos) {
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();
    // CNAB 400: one table whatever the occurrence, codes of three digits.
    for (const auto& [codigo, texto] : {std::pair{1, "001-NOSSO NUMERO NAO NUMERICO"},
                                        {6, "006-CODIGO DA CARTEIRA INVALIDO"},
                                        {51, "051-TITULO NAO ENCONTRADO"},
                                        {92, "092-NOSSO NUMERO JA CADASTRADO"},
                                        {124, "124-CEP SACADO NAO ENCONTRADO"},
                                        {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
                                        {23, "023 - Outros Motivos"},
                                        {300, "300 - Outros Motivos"}}) {
        EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo), texto);
        EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, codigo), texto);
    }
    // CNAB 240: rejections and settlement channels by type.
    for (const auto& [codigo, texto] : {std::pair{1, "Codigo do banco invalido"},
                                        {8, "Nosso numero invalido"},
                                        {21, "Especie do titulo invalida"},
                                        {48, "CEP invalido"},
                                        {63, "Entrada para titulo ja cadastrado"},
                                        {72, "Entrada de título Sem Registro"},
                                        {90, "Identificador/Quantidade de Parcelas de carnê invalido"},
                                        {92, "Data de Desconto Inválida"}}) {
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo), texto);
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoComandoRecusado, codigo), texto);
    }
    EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 66), "66 - Outros Motivos");
    for (TTipoOcorrencia tipo : {toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta,
                                 toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro}) {
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 1), "01-Por saldo");
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 9), "09-Pagamento Parcial");
    }
    EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoBaixaAutomatica, 5), "05 - Outros Motivos");
}

TEST(SantanderTabelas, MovimentosDeRemessa) {
    Cenario c400_;
    Cenario c240_(c240);
    TBanco& b400 = c400_.boleto.Banco();
    TBanco& b240 = c240_.boleto.Banco();
    struct Caso {
        TTipoOcorrencia tipo;
        const char* codigo240;
        const char* codigo400;
    };
    for (const Caso& caso :
         {Caso{toRemessaRegistrar, "01", "01"}, Caso{toRemessaBaixar, "02", "02"},
          Caso{toRemessaConcederAbatimento, "04", "04"}, Caso{toRemessaCancelarAbatimento, "05", "05"},
          Caso{toRemessaAlterarVencimento, "06", "06"}, Caso{toRemessaAlterarControleParticipante, "07", "07"},
          Caso{toRemessaAlterarNumeroControle, "08", "08"}, Caso{toRemessaProtestar, "09", "09"},
          Caso{toRemessaConcederDesconto, "10", "01"}, Caso{toRemessaCancelarDesconto, "11", "01"},
          Caso{toRemessaCancelarInstrucaoProtesto, "18", "18"}, Caso{toRemessaAlterarOutrosDados, "31", "01"},
          Caso{toRemessaNaoProtestar, "98", "98"}, Caso{toRemessaAlterarJurosMora, "01", "01"}}) {
        EXPECT_EQ(b240.TipoOcorrenciaToCodRemessa(caso.tipo), caso.codigo240) << caso.tipo;
        EXPECT_EQ(b400.TipoOcorrenciaToCodRemessa(caso.tipo), caso.codigo400) << caso.tipo;
        const int codigo = static_cast<int>(*InteiroDe(caso.codigo240));
        if (codigo != 1) {
            EXPECT_EQ(b240.CodOcorrenciaToTipoRemessa(codigo), caso.tipo);
        }
    }
    EXPECT_EQ(b240.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(b400.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
}

}  // namespace
