/*
 * Writes return files for test bank 389, field by field, in the 400-byte and 240-byte layouts, for
 * the reader tests, the benchmark and the fuzz corpus. Each record is a Registro of fixed width,
 * filled at 1-based positions with literals, padded texts and named numbers, then taken out as a
 * string. retorno400 and retorno240 put a header, one or two records per DetalheRetorno and the
 * trailers in order, with the sequence and count fields numbered to match. juntar turns the lines
 * into the bytes of a file.
 */
#pragma once

#include <string>
#include <vector>

#include "boleto/Registro.h"

// Return files of the test bank (389) written field by field, for the reader
// tests, the benchmark and the fuzz corpus.
namespace boleto::teste {

// One title's values in a return; the 400 and 240 builders read the same fields, so one list of
// these can produce both layouts.
struct DetalheRetorno {
    std::string ocorrencia = "06";
    std::string nossoNumero = "00000123";
    std::string seuNumero = "SEU-NF100";
    std::string numeroDocumento = "NF100";
    std::string motivos = "0000000000";
    long long valorCentavos = 15000;
    // With the defaults, the paid amount is the face value plus interest (15000 + 250 = 15250).
    // The fixed expense of 180 written by the builders is not part of this sum.
    long long pagoCentavos = 15250;
    long long jurosCentavos = 250;
};

// The bank is a parameter so a test can build a header that claims another bank's number. The
// details stay those of 389.
inline std::string cabecalho400(const std::string& banco = "389") {
    Registro r(400);
    r.fixo(1, "02RETORNO01COBRANCA")
        .fixo(27, "00000000000000004321")
        .texto(47, 30, "JOSE CONCEICAO LTDA")
        .fixo(77, banco)
        .texto(80, 15, "BANCO TESTE")
        .fixo(95, "151226")
        .fixo(109, "00042")
        .fixo(380, "161226")
        .fixo(395, "000001");
    return r.extrair();
}

// The caller chooses `sequencia`; retorno400 passes the position of the line in the file, with the
// header counted as 1.
inline std::string detalhe400(const DetalheRetorno& d, int sequencia) {
    Registro r(400);
    r.fixo(1, "102")
        .fixo(4, "11222333000181")
        .fixo(22, "109")
        .fixo(26, "1234")
        .fixo(30, "12345")
        .fixo(35, "6")
        .texto(38, 25, d.seuNumero)
        .texto(71, 8, d.nossoNumero)
        .texto(109, 2, d.ocorrencia)
        .fixo(111, "120127")
        .texto(117, 10, d.numeroDocumento)
        .fixo(147, "100127")
        .numero(153, 13, d.valorCentavos, "valor")
        .fixo(166, "237")
        .fixo(169, "0456")
        .numero(176, 13, 180, "despesa")
        .numero(189, 13, 0, "outras")
        .numero(215, 13, 0, "iof")
        .numero(228, 13, 0, "abatimento")
        .numero(241, 13, 0, "desconto")
        .numero(254, 13, d.pagoCentavos, "pago")
        .numero(267, 13, d.jurosCentavos, "juros")
        .numero(280, 13, 0, "creditos")
        .fixo(295, "A")
        .fixo(296, "130127")
        .texto(319, 10, d.motivos)
        .numero(395, 6, sequencia, "seq");
    return r.extrair();
}

inline std::string trailer400(int sequencia) {
    Registro r(400);
    r.fixo(1, "9").numero(395, 6, sequencia, "seq");
    return r.extrair();
}

inline std::vector<std::string> retorno400(const std::vector<DetalheRetorno>& detalhes) {
    std::vector<std::string> linhas{cabecalho400()};
    for (const auto& d : detalhes) linhas.push_back(detalhe400(d, static_cast<int>(linhas.size()) + 1));
    linhas.push_back(trailer400(static_cast<int>(linhas.size()) + 1));
    return linhas;
}

inline std::string cabecalho240(const std::string& banco = "389") {
    Registro r(240);
    r.fixo(1, banco)
        .fixo(4, "00000")
        .fixo(18, "2")
        .fixo(19, "11222333000181")
        .fixo(33, "00000000000000998877")
        .fixo(53, "01234")
        .fixo(58, "5")
        .fixo(59, "000000012345")
        .fixo(71, "6")
        .texto(73, 30, "JOSE CONCEICAO LTDA")
        .texto(103, 30, "BANCO TESTE")
        .fixo(143, "2")
        .fixo(144, "15122026")
        .fixo(158, "000042");
    return r.extrair();
}

// Segment T carries the face value, the occurrence and the rejection reasons, and segment U
// carries the paid amounts and dates. retorno240 always writes one of each per title, T first.
inline std::string segmentoT(const DetalheRetorno& d, int sequencia) {
    Registro r(240);
    r.fixo(1, "38900013")
        .numero(9, 5, sequencia, "seq")
        .fixo(14, "T")
        .texto(16, 2, d.ocorrencia)
        .fixo(39, "109")
        .texto(46, 8, d.nossoNumero)
        .fixo(58, "2")
        .texto(59, 10, d.numeroDocumento)
        .fixo(74, "10012027")
        .numero(82, 15, d.valorCentavos, "valor")
        .texto(106, 25, d.seuNumero)
        .numero(199, 15, 180, "despesa")
        .texto(214, 10, d.motivos);
    return r.extrair();
}

inline std::string segmentoU(const DetalheRetorno& d, int sequencia) {
    Registro r(240);
    r.fixo(1, "38900013")
        .numero(9, 5, sequencia, "seq")
        .fixo(14, "U")
        .texto(16, 2, d.ocorrencia)
        .numero(18, 15, d.jurosCentavos, "juros")
        .numero(33, 15, 0, "desconto")
        .numero(48, 15, 0, "abatimento")
        .numero(63, 15, 0, "iof")
        .numero(78, 15, d.pagoCentavos, "pago")
        .numero(108, 15, 0, "outras")
        .numero(123, 15, 0, "creditos")
        .fixo(138, "12012027")
        .fixo(146, "13012027");
    return r.extrair();
}

// `seq` numbers the T and U segments within the lot from 1. The lot trailer's count adds 2 for the
// lot header and the lot trailer. The file trailer's count adds 4, which also covers the file
// header and trailer. For one detail, seq is 2, so the lot count is 4 and the file count is 6,
// which equals the lines returned.
inline std::vector<std::string> retorno240(const std::vector<DetalheRetorno>& detalhes) {
    std::vector<std::string> linhas{cabecalho240()};
    Registro lote(240);
    lote.fixo(1, "38900011T01  030 2");
    linhas.push_back(lote.extrair());
    int seq = 0;
    for (const auto& d : detalhes) {
        linhas.push_back(segmentoT(d, ++seq));
        linhas.push_back(segmentoU(d, ++seq));
    }
    Registro trailerLote(240);
    trailerLote.fixo(1, "38900015").numero(18, 6, seq + 2, "qtd");
    linhas.push_back(trailerLote.extrair());
    Registro trailer(240);
    trailer.fixo(1, "38999999").fixo(18, "000001").numero(24, 6, seq + 4, "qtd");
    linhas.push_back(trailer.extrair());
    return linhas;
}

// The terminator follows every line, including the last one, so an empty list gives an empty
// string.
inline std::string juntar(const std::vector<std::string>& linhas, const std::string& fim = "\r\n") {
    std::string s;
    for (const auto& l : linhas) s += l + fim;
    return s;
}

}  // namespace boleto::teste
