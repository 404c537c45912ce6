// Caixa code tables: occurrences differ completely between CNAB 240 and
// CNAB 400, reasons by type and layout, settlement channels, and the
// movement codes of remittances read back.
#include <gtest/gtest.h>

#include "CaixaCenario.h"
#include "boleto/Texto.h"

using namespace boleto;
using namespace caixa_teste;

namespace {

TEST(CaixaTabelas, OcorrenciasPorLeiaute) {
    // Two scenarios are needed because the same code maps to different types in each layout: 2 is
    // a confirmed registration in CNAB 240 but a confirmed manual write-off in CNAB 400.
    Cenario c240(boleto::c240), c400(boleto::c400);
    TBanco& b240 = c240.boleto.Banco();
    TBanco& b400 = c400.boleto.Banco();
    EXPECT_EQ(b240.CodOcorrenciaToTipo(2), toRetornoRegistroConfirmado);
    EXPECT_EQ(b400.CodOcorrenciaToTipo(2), toRetornoBaixaManualConfirmada);
    EXPECT_EQ(b240.CodOcorrenciaToTipo(6), toRetornoLiquidado);
    EXPECT_EQ(b400.CodOcorrenciaToTipo(21), toRetornoLiquidado);
    EXPECT_EQ(b400.CodOcorrenciaToTipo(99), toRetornoRegistroRecusado);
    EXPECT_EQ(b240.CodOcorrenciaToTipo(99), toRetornoOutrasOcorrencias) << "99 só existe no CNAB 400";
    EXPECT_EQ(b240.TipoOCorrenciaToCod(toRetornoLiquidado), "06");
    EXPECT_EQ(b400.TipoOCorrenciaToCod(toRetornoLiquidado), "21");
    EXPECT_EQ(b240.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), "03-Entrada Rejeitada");
    EXPECT_EQ(b400.TipoOcorrenciaToDescricao(toRetornoRegistroRecusado), "99-Rejeição do Título");
    // A type with no code in CNAB 400 gets an empty description rather than an uncatalogued text.
    EXPECT_EQ(b400.TipoOcorrenciaToDescricao(toRetornoSolicitacaoImpressaoTituloConfirmada), "");

    // Every row reads back to its own code in its own layout.
    for (int codigo = 0; codigo < 100; ++codigo) {
        // Codes 0 to 99 are tried in both layouts, and every code mapped to a real type must map
        // back to itself, zero-padded to two digits. If two codes shared one type, only one of
        // them could round-trip, so the check also proves each type belongs to a single code per
        // layout.
        for (TBanco* b : {&b240, &b400}) {
            const TTipoOcorrencia tipo = b->CodOcorrenciaToTipo(codigo);
            if (tipo == toRetornoOutrasOcorrencias) continue;
            EXPECT_EQ(b->TipoOCorrenciaToCod(tipo), NumeroComZeros(codigo, 2)) << codigo;
        }
    }
}

TEST(CaixaTabelas, MotivosPorTipoELeiaute) {
    Cenario c240(boleto::c240), c400(boleto::c400);
    TBanco& b240 = c240.boleto.Banco();
    TBanco& b400 = c400.boleto.Banco();
    // For these four types CNAB 240 uses one reason table. Every code from 1 to 99 has a
    // description starting with its two-digit code and a dash, so no gap falls back to another
    // form.
    for (TTipoOcorrencia tipo : {toRetornoAlteracaoOutrosDadosRejeitada, toRetornoInstrucaoRejeitada,
                                 toRetornoRegistroConfirmado, toRetornoRegistroRecusado}) {
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 1), "01-Código do Banco Inválido");
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 63), "63-Entrada para Título já Cadastrado");
        EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, 99), "99-Código de DDD inválido");
        for (int codigo = 1; codigo <= 99; ++codigo)
            EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(tipo, codigo).substr(0, 3), NumeroComZeros(codigo, 2) + "-");
    }
    // Other CNAB 240 types use their own tables: reason 14 under a settlement names a channel, and
    // 45 under a fee debit names a service.
    EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 14), "14-Protestado");
    EXPECT_EQ(b240.CodMotivoRejeicaoToDescricao(toRetornoDebitoTarifas, 45),
              "45-Emissão de 2ª via de Bloqueto Cobrança Registrada");
    // CNAB 400 rejection reasons are bare text with no code prefix, while other types keep the
    // "NN-" prefix.
    EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoLiquidado, 7), "07-Correspondente CAIXAqui");
    EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 1), "Remessa sem registro tipo 0");
    EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 71),
              "Reenvio de SMS diferente de SMS ou SMS e postagem inválido");
    EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, 57), "57 - Outros Motivos")
        << "57 a 59 não têm texto: o código aparece inteiro";
    EXPECT_EQ(b400.CodMotivoRejeicaoToDescricao(toRetornoTarifaDeManutencaoDeTitulosVencidos, 10),
              "10-Alt de dados c/ emissão / emissão de bloqueto");
    // Of the 99 CNAB 400 rejection codes, 68 have their own text. The other 31 fall back to the
    // code followed by " - Outros Motivos", as 57 does above.
    int comTexto = 0;
    for (int codigo = 1; codigo <= 99; ++codigo)
        if (b400.CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, codigo).find("Outros Motivos") ==
            std::string::npos)
            ++comTexto;
    EXPECT_EQ(comTexto, 68);
}

TEST(CaixaTabelas, CanaisDeLiquidacao) {
    Cenario c;
    // Codes 1 and 15 lie outside the channel table and give an empty string, while 2 and 14 lie
    // inside it.
    EXPECT_EQ(c.caixa().CodigoLiquidacao_Descricao(2), "Casa Lotérica");
    EXPECT_EQ(c.caixa().CodigoLiquidacao_Descricao(14), "Protestado");
    EXPECT_EQ(c.caixa().CodigoLiquidacao_Descricao(1), "");
    EXPECT_EQ(c.caixa().CodigoLiquidacao_Descricao(15), "");
}

TEST(CaixaTabelas, MovimentosDeRemessaLidos) {
    Cenario c;
    TBanco& b = c.boleto.Banco();
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(2), toRemessaBaixar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(9), toRemessaProtestar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(31), toRemessaAlterarNomeEnderecoSacado);
    // Both 1 and 3 read back as a registration, so reading remittance codes is not one-to-one,
    // unlike the return occurrences above.
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(1), toRemessaRegistrar);
    EXPECT_EQ(b.CodOcorrenciaToTipoRemessa(3), toRemessaRegistrar);
}

}  // namespace
