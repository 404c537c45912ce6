/*
 * Builds a table from bank number to Banco once and answers lookups by the code an account stores,
 * falling back to a generic entry for any code that is not a number or not in the table. Each
 * listed bank starts from generico (prefix, a one-item instruction list, default position 0) and
 * montaTabela then overrides only what that bank needs: its instruction list, its default
 * position, its orientation lines or the nosso número flag. An instruction item is display text
 * whose first two characters are the code, and its position in the list is what the settings
 * store. The stored issuing-responsibility code is also mapped to the engine's enumeration here.
 */
#include "collection/BancosCobranca.h"

#include <QMap>

namespace BancosCobranca {

namespace {

// The only item generico puts in a list; codigoInstrucao turns it into "00".
const QString kNenhumaInstrucao = QStringLiteral("00 NENHUMA INSTRUÇÃO");

// Itaú's list, also returned by instrucoesIniciais. Settings store positions, not codes, so
// inserting or reordering items changes what stored positions mean: today position 2 is "03
// DEVOLVER…", and after one inserted item it would be "02 DEVOLVER…". Position 0 is "00", so the
// default instrucaoPadrao of 0 chooses no instruction. An item such as "70 A 75 USO DO BANCO"
// yields just "70" as its code.
QStringList instrucoesItau() {
    return {
        QStringLiteral("00 NENHUMA INSTRUÇÃO"),
        QStringLiteral("02 DEVOLVER APÓS 05 DIAS DO VENCIMENTO"),
        QStringLiteral("03 DEVOLVER APÓS 30 DIAS DO VENCIMENTO"),
        QStringLiteral("05 RECEBER CONFORME INSTRUÇÕES NO PRÓPRIO TÍTULO"),
        QStringLiteral("06 DEVOLVER APÓS 10 DIAS DO VENCIMENTO"),
        QStringLiteral("07 DEVOLVER APÓS 15 DIAS DO VENCIMENTO"),
        QStringLiteral("08 DEVOLVER APÓS 20 DIAS DO VENCIMENTO"),
        QStringLiteral(
            "09 PROTESTAR (emite aviso ao sacado após XX dias do vencimento, e envia ao cartório após 5 dias úteis)"),
        QStringLiteral("10 NÃO PROTESTAR (inibe protesto, quando houver instrução permanente na conta corrente)"),
        QStringLiteral("11 DEVOLVER APÓS 25 DIAS DO VENCIMENTO"),
        QStringLiteral("12 DEVOLVER APÓS 35 DIAS DO VENCIMENTO"),
        QStringLiteral("13 DEVOLVER APÓS 40 DIAS DO VENCIMENTO"),
        QStringLiteral("14 DEVOLVER APÓS 45 DIAS DO VENCIMENTO"),
        QStringLiteral("15 DEVOLVER APÓS 50 DIAS DO VENCIMENTO"),
        QStringLiteral("16 DEVOLVER APÓS 55 DIAS DO VENCIMENTO"),
        QStringLiteral("17 DEVOLVER APÓS 60 DIAS DO VENCIMENTO"),
        QStringLiteral("18 DEVOLVER APÓS 90 DIAS DO VENCIMENTO"),
        QStringLiteral("19 NÃO RECEBER APÓS 05 DIAS DO VENCIMENTO"),
        QStringLiteral("20 NÃO RECEBER APÓS 10 DIAS DO VENCIMENTO"),
        QStringLiteral("21 NÃO RECEBER APÓS 15 DIAS DO VENCIMENTO"),
        QStringLiteral("22 NÃO RECEBER APÓS 20 DIAS DO VENCIMENTO"),
        QStringLiteral("23 NÃO RECEBER APÓS 25 DIAS DO VENCIMENTO"),
        QStringLiteral("24 NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO"),
        QStringLiteral("25 NÃO RECEBER APÓS 35 DIAS DO VENCIMENTO"),
        QStringLiteral("26 NÃO RECEBER APÓS 40 DIAS DO VENCIMENTO"),
        QStringLiteral("27 NÃO RECEBER APÓS 45 DIAS DO VENCIMENTO"),
        QStringLiteral("28 NÃO RECEBER APÓS 50 DIAS DO VENCIMENTO"),
        QStringLiteral("29 NÃO RECEBER APÓS 55 DIAS DO VENCIMENTO"),
        QStringLiteral("30 IMPORTÂNCIA DE DESCONTO POR DIA"),
        QStringLiteral("31 NÃO RECEBER APÓS 60 DIAS DO VENCIMENTO"),
        QStringLiteral("32 NÃO RECEBER APÓS 90 DIAS DO VENCIMENTO"),
        QStringLiteral("33 CONCEDER ABATIMENTO REF. À PIS-PASEP/COFIN/CSSL, MESMO APÓS VENCIMENTO"),
        QStringLiteral("34 PROTESTAR APÓS XX DIAS CORRIDOS DO VENCIMENTO (SEM AVISO AO SACADO)"),
        QStringLiteral("35 PROTESTAR APÓS XX DIAS ÚTEIS DO VENCIMENTO (SEM AVISO AO SACADO)"),
        QStringLiteral("37 RECEBER ATÉ O ÚLTIMO DIA DO MÊS DE VENCIMENTO"),
        QStringLiteral("38 CONCEDER DESCONTO MESMO APÓS VENCIMENTO"),
        QStringLiteral("39 NÃO RECEBER APÓS O VENCIMENTO"),
        QStringLiteral("40 CONCEDER DESCONTO CONFORME NOTA DE CRÉDITO"),
        QStringLiteral("42 PROTESTO PARA FINS FALIMENTARES"),
        QStringLiteral("43 SUJEITO A PROTESTO SE NÃO FOR PAGO NO VENCIMENTO"),
        QStringLiteral("44 IMPORTÂNCIA POR DIA DE ATRASO A PARTIR DE DDMMAA"),
        QStringLiteral("45 TEM DIA DA GRAÇA"),
        QStringLiteral("46 USO DO BANCO"),
        QStringLiteral("47 DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"),
        QStringLiteral("51 RECEBER SOMENTE COM A PARCELA ANTERIOR QUITADA"),
        QStringLiteral("52 EFETUAR O PAGAMENTO SOMENTE ATRAVÉS DESTE BOLETO E NA REDE BANCÁRIA"),
        QStringLiteral("53 USO DO BANCO"),
        QStringLiteral("54 APÓS VENCIMENTO PAGÁVEL SOMENTE NA EMPRESA"),
        QStringLiteral("56 USO DO BANCO"),
        QStringLiteral("57 SOMAR VALOR DO TÍTULO AO VALOR DO CAMPO MORA/MULTA CASO EXISTA"),
        QStringLiteral("58 DEVOLVER APÓS 365 DIAS DE VENCIDO"),
        QStringLiteral("59 COBRANÇA NEGOCIADA. PAGÁVEL SOMENTE POR ESTE BOLETO NA REDE BANCÁRIA"),
        QStringLiteral("61 TÍTULO ENTREGUE EM PENHOR EM FAVOR DO CEDENTE ACIMA"),
        QStringLiteral("62 TÍTULO TRANSFERIDO A FAVOR DO CEDENTE"),
        QStringLiteral("70 A 75 USO DO BANCO"),
        QStringLiteral("78 VALOR DA IDA ENGLOBA MULTA DE 10% PRO RATA"),
        QStringLiteral("79 COBRAR JUROS APÓS 15 DIAS DA EMISSÃO (para títulos com vencimento à vista)"),
        QStringLiteral("80 PAGAMENTO EM CHEQUE: SOMENTE RECEBER COM CHEQUE DE EMISSÃO DO SACADO"),
        QStringLiteral("83 OPERAÇÃO REF A VENDOR"),
        QStringLiteral("84 APÓS VENCIMENTO CONSULTAR A AGÊNCIA CEDENTE"),
        QStringLiteral("86 ANTES DO VENCIMENTO OU APÓS 15 DIAS, PAGÁVEL SOMENTE EM NOSSA SEDE"),
        QStringLiteral("87 USO DO BANCO"),
        QStringLiteral("88 NÃO RECEBER ANTES DO VENCIMENTO"),
        QStringLiteral("89 USO DO BANCO"),
        QStringLiteral("90 NO VENCIMENTO PAGÁVEL EM QUALQUER AGÊNCIA BANCÁRIA"),
        QStringLiteral("91 NÃO RECEBER APÓS XX DIAS DO VENCIMENTO"),
        QStringLiteral("92 DEVOLVER APÓS XX DIAS DO VENCIMENTO"),
        QStringLiteral("93 MENSAGENS NOS BOLETOS COM 30 POSIÇÕES"),
        QStringLiteral("94 MENSAGENS NOS BOLETOS COM 40 POSIÇÕES"),
    };
}

// Bradesco's list has no "no instruction" item; it is added last, so the
// positions 0 to 10 stored by older installations keep their meaning, and
// it is what an account starts with: a missing setting must not send
// "05 Protesto Falimentar" on every title.
QStringList instrucoesBradesco() {
    // Twelve items with "00" last at position 11, which montaTabela uses as Bradesco's default.
    return {
        QStringLiteral("05 Protesto Falimentar"),
        QStringLiteral("06 Protestar"),
        QStringLiteral("08 Não cobrar juros de mora"),
        QStringLiteral("09 Não receber após o vencimento"),
        QStringLiteral("10 Multas de 10% após o 4º dia do Vencimento"),
        QStringLiteral("11 Não receber após o 8º dia do vencimento"),
        QStringLiteral("12 Cobrar encargos após o 5º dia do vencimento"),
        QStringLiteral("13 Cobrar encargos após o 10º dia do vencimento"),
        QStringLiteral("14 Cobrar encargos após o 15º dia do vencimento"),
        QStringLiteral("15 Conceder desconto mesmo se pago após o vencimento"),
        QStringLiteral("18 Decurso de prazo"),
        QStringLiteral("00 Nenhuma Instrução"),
    };
}

// "00" sits at position 0 here too, so instrucaoPadrao 0 selects no instruction for Banco do
// Brasil.
QStringList instrucoesBancoDoBrasil() {
    return {
        QStringLiteral("00 Nenhuma Instrução"),
        QStringLiteral("03 Protestar no 3º dia útil após vencido"),
        QStringLiteral("04 Protestar no 4º dia útil após vencido"),
        QStringLiteral("05 Protestar no 5º dia útil após vencido"),
        QStringLiteral("06 Indica Protesto em dias corridos"),
        QStringLiteral("07 Não Protestar"),
        QStringLiteral("22 Conceder desconto só até a data estipulada"),
    };
}

// The Caixa's customer service lines, printed on its boletos.
QStringList orientacoesCaixa() {
    // Only the Caixa entry is given this list; every other entry keeps generico's empty
    // orientacoes.
    return {
        QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"),
        QStringLiteral("Para pessoas com deficiência auditiva ou de fala: 0800 726 2492"),
        QStringLiteral("Ouvidoria: 0800 725 7474"),
        QStringLiteral("caixa.gov.br"),
    };
}

// Leaves instrucaoPadrao at 0 (the "00" item), nossoNumeroComPrefixo false and orientacoes empty.
// The default prefix "RE" is used by HSBC, the three banks of the loop and the fallback entry
// numbered 0.
Banco generico(int numero, QString prefixo = QStringLiteral("RE")) {
    Banco b;
    b.numero = numero;
    b.prefixoArquivo = std::move(prefixo);
    b.instrucoes = {kNenhumaInstrucao};
    return b;
}

// Keyed by numero, so inserting a number twice would replace the earlier entry.
QMap<int, Banco> montaTabela() {
    QMap<int, Banco> t;
    Banco itau = generico(341, QStringLiteral("IT"));
    itau.instrucoes = instrucoesItau();
    t.insert(itau.numero, itau);

    Banco bradesco = generico(237, QStringLiteral("CB"));
    bradesco.instrucoes = instrucoesBradesco();
    // 12 - 1 = 11, the position of "00 Nenhuma Instrução". Deriving it from the size keeps it
    // right only while that item stays last.
    bradesco.instrucaoPadrao = static_cast<int>(bradesco.instrucoes.size()) - 1;
    t.insert(bradesco.numero, bradesco);

    Banco brasil = generico(1, QStringLiteral("BB"));
    brasil.instrucoes = instrucoesBancoDoBrasil();
    t.insert(brasil.numero, brasil);

    Banco caixa = generico(104, QStringLiteral("CX"));
    caixa.orientacoes = orientacoesCaixa();
    t.insert(caixa.numero, caixa);

    Banco hsbc = generico(399);
    // HSBC is the only entry in this table that sets the flag.
    hsbc.nossoNumeroComPrefixo = true;
    t.insert(hsbc.numero, hsbc);

    // These banks get the generic entry under their own number, prefix "RE" and the single "00"
    // instruction.
    for (int numero : {21 /* Banestes */, 33 /* Santander */, 756 /* Sicoob */}) t.insert(numero, generico(numero));
    return t;
}

}  // namespace

// Static locals are built on the first call and live for the whole program, so the returned
// reference stays valid.
const Banco& doBanco(const QString& codBanco) {
    static const QMap<int, Banco> tabela = montaTabela();
    static const Banco outro = generico(0);
    bool numerico = false;
    // Trimming and converting to int makes " 341 " give 341 and "001" give 1, which matches Banco
    // do Brasil. Empty or non-numeric text fails the conversion.
    const int numero = codBanco.trimmed().toInt(&numerico);
    // A failed conversion goes straight to the fallback; a valid number not in the table (748,
    // say) also reaches constEnd and gets the entry numbered 0.
    const auto it = numerico ? tabela.constFind(numero) : tabela.constEnd();
    return it != tabela.constEnd() ? *it : outro;
}

const QStringList& instrucoesIniciais() {
    // A copy of Itaú's list, built on the first call.
    static const QStringList lista = instrucoesItau();
    return lista;
}

QString codigoInstrucao(const QString& textoEscolhido) {
    // "05 Protesto Falimentar" gives "05"; text shorter than two characters is returned whole, and
    // empty text gives empty.
    return textoEscolhido.left(2);
}

boleto::TResponEmissao responsavelEmissao(const QString& respEmissao) {
    // Trimmed so " 2 " matches; "01", empty or any other text falls through to tbCliEmite, since
    // only exact "1", "2" and "3" are recognised.
    const QString codigo = respEmissao.trimmed();
    if (codigo == QLatin1String("1")) return boleto::tbBancoEmite;
    if (codigo == QLatin1String("2")) return boleto::tbBancoNaoReemite;
    if (codigo == QLatin1String("3")) return boleto::tbBancoReemite;
    return boleto::tbCliEmite;
}

}  // namespace BancosCobranca
