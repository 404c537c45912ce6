/*
 * Builds a CNAB 400 return in memory: a header record, `quantidade` detail records and a trailer.
 * Each record is 400 positions long, built with boleto::Registro and ended by CR LF. Detail i
 * carries nosso número i + 1 on 8 digits, the same amount (1000 + i) as both value and amount
 * received, and a fee of 250.
 */
#pragma once

#include <string>

#include "boleto/Registro.h"

// A CNAB 400 Itaú return of the test beneficiary (0057 / 12345-7) with
// `quantidade` paid titles, for the benchmarks of the engine and of the
// command-line tool.
namespace itau_bench {

inline std::string retorno400(int quantidade) {
    using boleto::Registro;
    std::string arquivo;
    Registro h(400);
    h.fixo(1, "02RETORNO01COBRANCA")
        .fixo(27, "005700123457")
        .texto(47, 30, "COBRANTEX COMERCIO LTDA")
        .fixo(77, "341BANCO ITAU S.A.")
        .fixo(95, "151226")
        .fixo(109, "00042")
        .fixo(114, "161226")
        .fixo(395, "000001");
    arquivo += h.bytes() + "\r\n";
    for (int i = 0; i < quantidade; ++i) {
        // Each detail's number in positions 395-400 is i + 2, following the header's 000001.
        Registro d(400);
        d.fixo(1, "10211222333000181005700123457")
            .texto(38, 25, std::to_string(i + 1))
            .numero(63, 8, i + 1, "NossoNumero")
            .fixo(83, "109")
            .fixo(108, "I06151226")
            .texto(117, 10, "NF" + std::to_string(i + 1))
            .fixo(147, "100127")
            .numero(153, 13, 1000 + i, "Valor")
            .fixo(166, "341150001")
            .numero(176, 13, 250, "Tarifa")
            .numero(215, 78, 0, "Zeros")
            .numero(254, 13, 1000 + i, "Recebido")
            .fixo(296, "171226")
            .texto(325, 30, "PADARIA SAO JOAO LTDA")
            .fixo(393, "BL")
            .numero(395, 6, i + 2, "Sequencial");
        arquivo += d.bytes() + "\r\n";
    }
    Registro t(400);
    // The trailer's number follows the last detail: with 3 titles the details are 2-4 and the
    // trailer is 5.
    t.fixo(1, "9201341").numero(395, 6, quantidade + 2, "Sequencial");
    arquivo += t.bytes() + "\r\n";
    return arquivo;
}

}  // namespace itau_bench
