/*
 * Keeps a term's date and day count consistent around a due date. Each setter changes one part,
 * clears what depends on it, then calls Recalcular, which derives the missing date from a positive
 * count or the count from a date.
 */
#include "PrazoTitulo.h"

#include <cstdlib>

#include "DiasUteis.h"

namespace boleto {

void PrazoTitulo::Recalcular(Date vencimento) {
    if (vencimento.isNull()) return;
    if (data_.isNull()) {
        if (dias_ > 0) data_ = tipo_ == diUteis ? SomarDiasUteis(vencimento, dias_) : vencimento.addDays(dias_);
        return;
    }
    // Calendar days take the absolute difference, so a date before the due date still gives a
    // positive count.
    dias_ = tipo_ == diUteis ? DiasUteisEntre(vencimento, data_) : std::abs(vencimento.daysTo(data_));
}

void PrazoTitulo::DefinirData(Date valor, Date vencimento) {
    if (valor == data_) return;
    data_ = (tipo_ == diUteis && !valor.isNull()) ? ProximoDiaUtil(valor) : valor;
    dias_ = 0;
    Recalcular(vencimento);
}

void PrazoTitulo::DefinirDias(int valor, Date vencimento) {
    if (valor == dias_) return;
    dias_ = valor;
    data_ = Date{};
    Recalcular(vencimento);
}

void PrazoTitulo::DefinirTipo(TTipoDiasIntrucao valor, Date vencimento) {
    if (valor == tipo_) return;
    tipo_ = valor;
    if (dias_ > 0) data_ = Date{};
    Recalcular(vencimento);
}

}  // namespace boleto
