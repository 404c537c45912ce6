#pragma once

#include "Date.h"
#include "Enumeracoes.h"

namespace boleto {

// The protest (or negativation) term of a title: a date and a day count after
// the due date, in calendar or working days, each derived from the other.
// Working days are Monday to Friday.
class PrazoTitulo {
public:
    Date Data() const { return data_; }
    int Dias() const { return dias_; }
    TTipoDiasIntrucao Tipo() const { return tipo_; }

    // A new date (moved to the next working day with diUteis) clears the count
    // and recomputes it.
    void DefinirData(Date valor, Date vencimento);
    // A new count clears the date and recomputes it.
    void DefinirDias(int valor, Date vencimento);
    // A new kind clears a date derived from a count.
    void DefinirTipo(TTipoDiasIntrucao valor, Date vencimento);
    // Without a due date nothing changes; a count without a date gives the
    // date, a date gives the count.
    void Recalcular(Date vencimento);

private:
    Date data_;
    int dias_ = 0;
    TTipoDiasIntrucao tipo_ = diCorridos;
};

}  // namespace boleto
