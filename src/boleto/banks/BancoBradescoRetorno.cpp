// Bradesco returns are read by the generic readers. What the bank adds is the
// CNAB 400 trailer's count of titles by occurrence, checked here against the
// details before anything is read.
#include <array>

#include "boleto/EBoleto.h"
#include "boleto/Mensagens.h"
#include "boleto/TTitulo.h"
#include "boleto/Texto.h"
#include "boleto/banks/BancoBradesco.h"

namespace boleto {

namespace {

// Where the CNAB 400 trailer counts the details of some occurrences (the
// amounts beside them are not checked: the published sample files of the
// bank carry amounts that do not add up to their details).
struct ContagemTrailer {
    int posicao;
    int codigo;
    int outroCodigo;
    std::string_view campo;
};

constexpr std::array kContagens{
    ContagemTrailer{58, 2, 2, "a quantidade de entradas confirmadas (02, posições 58-62)"},
    ContagemTrailer{87, 6, 6, "a quantidade de liquidações (06, posições 87-91)"},
    ContagemTrailer{104, 9, 10, "a quantidade de baixas (09 e 10, posições 104-108)"},
    ContagemTrailer{121, 13, 13, "a quantidade de abatimentos cancelados (13, posições 121-125)"},
    ContagemTrailer{138, 14, 14, "a quantidade de vencimentos alterados (14, posições 138-142)"},
    ContagemTrailer{155, 12, 12, "a quantidade de abatimentos concedidos (12, posições 155-159)"},
    ContagemTrailer{172, 19, 19, "a quantidade de instruções de protesto (19, posições 172-176)"},
};

}  // namespace

void TBancoBradesco::ConferirRetorno(const ArquivoRetorno& a) {
    TBancoClass::ConferirRetorno(a);
    if (a.Layout() != c400) return;

    std::array<long long, 100> porOcorrencia{};
    const int ultima = a.Count() - 1;
    for (int i = 1; i < ultima; ++i) {
        const LinhaRetorno l = a.Linha(i);
        if (l.caractere(1) != '1') continue;
        if (const auto codigo = l.inteiro(109, 2)) ++porOcorrencia[static_cast<std::size_t>(*codigo)];
    }
    const LinhaRetorno trailer = a.Linha(ultima);
    for (const ContagemTrailer& c : kContagens) {
        const std::string_view lido = trailer.bruto(c.posicao, 5);
        // A trailer cut by a transfer tool reads blank: nothing to compare.
        if (Aparar(lido).empty()) continue;
        long long contado = porOcorrencia[static_cast<std::size_t>(c.codigo)];
        if (c.outroCodigo != c.codigo) contado += porOcorrencia[static_cast<std::size_t>(c.outroCodigo)];
        // Five digits: a file of 100,000 or more such titles carries the
        // count's last five digits.
        contado %= 100'000;
        const auto n = InteiroDe(lido);
        if (!n || *n != contado) throw EBoleto(mensagens::contagemDoTrailer(trailer.numero(), c.campo, lido, contado));
    }
}

void TBancoBradesco::LerDetalhe400(const LinhaRetorno& linha, TTitulo& titulo) {
    TBancoClass::LerDetalhe400(linha, titulo);
    const std::string& carteira = titulo.Carteira();
    if (carteira.size() == 3 && carteira.front() == '0' && SoDigitos(carteira))
        titulo.setCarteiraLida(carteira.substr(1));
}

}  // namespace boleto
