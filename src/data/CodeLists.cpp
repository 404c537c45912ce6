#include "data/CodeLists.h"

namespace CodeLists {

const CodeChoices& tipoTitulo() {
    static const CodeChoices choices{
        {QStringLiteral("Nota Promissória"), QStringLiteral("NP")},
        {QStringLiteral("Cheque"), QStringLiteral("CH")},
        {QStringLiteral("Duplicata"), QStringLiteral("DP")},
    };
    return choices;
}

const CodeChoices& status() {
    static const CodeChoices choices{
        {QStringLiteral("Ativo"), QStringLiteral("A")},
        {QStringLiteral("Inativo"), QStringLiteral("I")},
    };
    return choices;
}

}  // namespace CodeLists
