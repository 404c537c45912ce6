// TBoleto::AdicionarMensagensPadroes: the standard instruction lines printed
// on a boleto.
#include <cstdlib>

#include "TBoleto.h"

namespace boleto {

namespace {

std::string reais(Money valor) {
    // Puts "R$ " before the amount in Brazilian format.
    return "R$ " + valor.formatBR();
}
std::string dataBR(Date d) {
    return d.format("dd/mm/yyyy");
}

// "Protestar no 3º dia útil..." / "Negativar em 10 dias corridos...".
void linhaDePrazo(TStringList& linhas, std::string_view verbo, Date data, int dias, TTipoDiasIntrucao tipo,
                  Date vencimento) {
    // No line when the date is unset. Business days take the count from dias, with values below 2
    // read as 1. Calendar days take the distance between vencimento and data with its sign
    // dropped, so due 10/05 and data 20/05 give 10.
    if (data.isNull()) return;
    if (tipo == diUteis) {
        linhas.push_back(std::string(verbo) + " no " + std::to_string(dias < 2 ? 1 : dias) +
                         "º dia útil após o vencimento");
    } else {
        linhas.push_back(std::string(verbo) + " em " + std::to_string(std::abs(vencimento.daysTo(data))) +
                         " dias corridos após o vencimento");
    }
}

void linhaDeDesconto(TStringList& linhas, Money valor, Date data) {
    // A zero amount adds nothing; with a date the discount runs up to it, and without one it is
    // per day of early payment.
    if (valor.isZero()) return;
    if (!data.isNull())
        linhas.push_back("Conceder desconto de " + reais(valor) + " para pagamento até " + dataBR(data));
    else
        linhas.push_back("Conceder desconto de " + reais(valor) + " por dia de antecipaçao");
}

}  // namespace

void TBoleto::AdicionarMensagensPadroes(const TTitulo& V, TStringList& AStringList) const {
    // Nothing is added when imprimirMensagemPadrao_ is false. Otherwise lines are appended in a
    // fixed order: protest, negativation, rebate, two discounts, interest, fine, payment limit.
    if (!imprimirMensagemPadrao_) return;
    TStringList& linhas = AStringList;

    linhaDePrazo(linhas, "Protestar", V.DataProtesto(), V.DiasDeProtesto(), V.TipoDiasProtesto(), V.Vencimento());
    linhaDePrazo(linhas, "Negativar", V.DataNegativacao(), V.DiasDeNegativacao(), V.TipoDiasNegativacao(),
                 V.Vencimento());

    if (!V.ValorAbatimento().isZero()) {
        if (!V.DataAbatimento().isNull())
            linhas.push_back("Conceder abatimento de " + reais(V.ValorAbatimento()) + " para pagamento ate " +
                             dataBR(V.DataAbatimento()));
        else
            linhas.push_back("Conceder abatimento de " + reais(V.ValorAbatimento()));
    }

    linhaDeDesconto(linhas, V.ValorDesconto(), V.DataDesconto());
    linhaDeDesconto(linhas, V.ValorDesconto2(), V.DataDesconto2());

    if (!V.ValorMoraJuros().isZero()) {
        // Interest is monthly when the interest code is a monthly rate or value, or when the mora
        // code is "2" or "B". Monthly amounts print as a percentage, others as reais per day.
        const bool mensal = V.CodigoMoraJuros() == cjTaxaMensal || V.CodigoMoraJuros() == cjValorMensal ||
                            V.CodigoMora() == "2" || V.CodigoMora() == "B";
        const std::string taxa =
            mensal ? V.ValorMoraJuros().toPlainBR() + "% ao mês" : reais(V.ValorMoraJuros()) + " por dia";
        if (!V.DataMoraJuros().isNull()) {
            // A start date equal to the due date reads "após o vencimento"; any other date is
            // printed.
            linhas.push_back("Cobrar juros de " + taxa + " de atraso para pagamento " +
                             (V.DataMoraJuros() == V.Vencimento() ? std::string("após o vencimento.")
                                                                  : "a partir de " + dataBR(V.DataMoraJuros())));
        } else {
            linhas.push_back("Cobrar juros de " + taxa + " de atraso");
        }
    }

    if (!V.PercentualMulta().isZero()) {
        // With MultaValorFixo set the field already is the amount; otherwise it is a percentage of
        // the document value, so 2 on 500,00 gives 10,00.
        const Money multa =
            V.MultaValorFixo() ? V.PercentualMulta() : V.ValorDocumento().mulDiv(V.PercentualMulta(), 100).truncate2();
        if (!V.DataMulta().isNull()) {
            // A fine date equal to the due date reads "após o vencimento"; any other date is
            // printed.
            linhas.push_back("Cobrar multa de " + reais(multa) + " para pagamento" +
                             (V.DataMulta() != V.Vencimento() ? " a partir de " + dataBR(V.DataMulta())
                                                              : std::string(" após o vencimento.")));
        } else {
            linhas.push_back("Multa de " + reais(multa) + " após o vencimento.");
        }
    }

    if (!V.DataLimitePagto().isNull()) {
        // Days are counted from the due date to the limit, so due 10/05 and limit 15/05 give "Não
        // Receber após 5 dias". A limit on or before the due date gives the fixed text.
        if (V.DataLimitePagto() > V.Vencimento())
            linhas.push_back("Não Receber após " + std::to_string(V.Vencimento().daysTo(V.DataLimitePagto())) +
                             " dias");
        else
            linhas.push_back("Não Receber após o Vencimento");
    }
}

}  // namespace boleto
