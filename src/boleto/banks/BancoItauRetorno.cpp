// Itaú CNAB 400 return: what differs from the generic steps (the header, a
// detail's extra fields and its reasons, the trailer's totals). The CNAB 240
// return is the generic reader with this class's positions (41 and 38).
#include <array>

#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TBoleto.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoItau.h"

namespace boleto {

namespace {

// Document kinds of positions 174-175.
std::string especieLida(std::int64_t codigo) {
    switch (codigo) {
        case 0:
            return "99";
        case 1:
            return "DM";
        case 2:
            return "NP";
        case 3:
            return "NS";
        case 4:
            return "ME";
        case 5:
            return "RC";
        case 6:
            return "CT";
        case 7:
            return "CS";
        case 8:
            return "DS";
        case 9:
            return "LC";
        case 13:
            return "ND";
        case 15:
            return "DD";
        case 16:
            return "EC";
        case 17:
            return "PS";
        default:
            return "DV";
    }
}

// An Itaú detail ends with its sequence number, so a transfer tool that
// trims trailing blanks never shortens it: a shorter detail was cut, and
// reading its missing amounts as zeros would book wrong values.
std::string detalheIncompleto(int linha, std::size_t tamanho) {
    return "Linha " + std::to_string(linha) + " do arquivo de retorno está incompleta: " + std::to_string(tamanho) +
           " posições em vez de 400. O arquivo pode ter sido cortado; peça ao banco um novo arquivo.";
}

// Occurrences whose motive is one four-digit code.
bool motivoDeQuatroDigitos(TTipoOcorrencia tipo) {
    return tipo == toRetornoAlegacaoDoSacado || tipo == toRetornoInstrucaoCancelada ||
           tipo == toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente;
}

}  // namespace

void TBancoItau::LerCabecalho400(const ArquivoRetorno& ARetorno, RetornoResultado& Resultado) {
    const LinhaRetorno cabecalho = ARetorno.Linha(0);
    if (cabecalho.inteiroOu(77, 3, -1) != fpNumero)
        throw EBoleto(mensagens::naoERetornoDoBanco(Boleto().NomeArqRetorno(), fpNome));

    const std::string nomeCedente = cabecalho.textoAparado(47, 30);
    const std::string agencia = cabecalho.textoAparado(27, 4);
    const std::string conta = cabecalho.textoAparado(33, 5);
    const std::string digitoConta = cabecalho.texto(38, 1);
    Resultado.NumeroArquivo = static_cast<int>(cabecalho.inteiroOuZero(109, 5));
    Resultado.DataArquivo = cabecalho.data6(95, "DataArquivo");
    Resultado.DataCreditoLanc = cabecalho.data6(114, "DataCreditoLanc");

    const LinhaRetorno primeira = ARetorno.Linha(1);
    const bool cpf = primeira.inteiroOuZero(2, 2) == 1;
    const std::string documento = cpf ? primeira.textoAparado(7, 11) : primeira.textoAparado(4, 14);

    ValidarDadosRetorno(agencia, conta, documento, false);

    // The file's beneficiary; the engine adopts it only when asked to.
    TCedente& cedente = Resultado.Cedente;
    cedente.setTipoInscricao(cpf ? pFisica : pJuridica);
    cedente.setNome(nomeCedente);
    try {
        cedente.setCNPJCPF(documento);
    } catch (const EBoleto&) {
        // A document that does not pass the check leaves the old one.
    }
    cedente.setAgencia(agencia);
    cedente.setAgenciaDigito("0");
    cedente.setConta(conta);
    cedente.setContaDigito(digitoConta);
}

void TBancoItau::LerDetalhe400(const LinhaRetorno& l, TTitulo& t) {
    if (l.bytes().size() < 400) throw EBoleto(detalheIncompleto(l.numero(), l.bytes().size()));
    TBancoClass::LerDetalhe400(l, t);
    // Itaú reports the amount received only; the amount paid stays unset.
    t.setValorPago(Money{});
    if (!t.DataOcorrencia().isNull()) t.setDataBaixa(t.DataOcorrencia());
    t.setEspecieDoc(especieLida(l.inteiroOuZero(174, 2)));
    t.Sacado().setNomeSacado(l.textoAparado(325, 30));
    // The channel's text comes from the table when asked for, so reading it
    // costs nothing per title.
    t.setCodigoLiquidacao(l.texto(393, 2));
}

void TBancoItau::LerMotivos400(const LinhaRetorno& l, TTitulo& t) {
    const TTipoOcorrencia tipo = t.OcorrenciaOriginal().Tipo();
    const auto adicionar = [&](int posicao, int tamanho) {
        if (l.inteiroOuZero(posicao, tamanho) == 0) return;
        t.MotivoRejeicaoComando().push_back(std::string(l.bruto(posicao, tamanho)));
        t.DescricaoMotivoRejeicaoComando().push_back(
            CodMotivoRejeicaoToDescricao(tipo, static_cast<int>(l.inteiroOuZero(posicao, tamanho))));
    };
    if (motivoDeQuatroDigitos(tipo)) {
        adicionar(302, 4);
        // Itaú files also carry the payer's allegation in the error field
        // (378-385); it is read there only when 302-305 is empty.
        if (t.MotivoRejeicaoComando().empty()) {
            adicionar(378, 4);
            adicionar(382, 4);
        }
    } else {
        for (int posicao = 378; posicao <= 384; posicao += 2) adicionar(posicao, 2);
    }
}

// Trailer positions 213-220: the number of details; 221-234: the sum of
// their amounts (ValorDocumento), in centavos.
std::optional<TotaisRetorno> TBancoItau::LerTotaisTrailer400(const LinhaRetorno& trailer) {
    TotaisRetorno t;
    t.linha = trailer.numero();
    t.quantidadeLida = std::string(trailer.bruto(213, 8));
    t.quantidade = trailer.inteiroObrigatorio(213, 8, "quantidade de títulos do trailer");
    t.temValor = true;
    t.valor = trailer.valor(221, 14, "valor total do trailer");
    return t;
}

}  // namespace boleto
