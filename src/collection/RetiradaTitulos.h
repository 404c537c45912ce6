#pragma once

#include <QVector>
#include <functional>

#include "data/Resultado.h"

class TDTM;

// "Retirar os Títulos da Remessa e voltar para Carteira": the titles leave
// their remittance and go back to the portfolio as open titles (status "A",
// no remittance, no remittance date, no nosso número), so the title register
// and the factoring export list them again. One transaction: all of them or
// none. Titles sent to the factoring firm or made inactive meanwhile are
// left as they are.
class RetiradaTitulos {
public:
    using Progresso = std::function<bool(int feitos, int total)>;

    explicit RetiradaTitulos(const TDTM& dm) : dm_(dm) {}

    // The number of titles put back.
    Resultado<int> retirar(const QVector<int>& codigos, const Progresso& progresso = {}) const;

private:
    const TDTM& dm_;
};
