/*
 * Each function builds its table on first call as a function-local static and returns a reference
 * to it, so every caller shares one instance; C++ makes that first initialisation thread-safe.
 * Entries keep the order written here.
 */
#include "data/CodeLists.h"

namespace CodeLists {

// The shown word comes first and the code second: shownFor("DP") gives "Duplicata".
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

// Shown and stored are identical, so shownFor returns any code unchanged, known or not.
const CodeChoices& especieDoc() {
    static const CodeChoices choices{
        {"DP", "DP"}, {"NP", "NP"}, {"NS", "NS"}, {"RC", "RC"}, {"DS", "DS"}, {"SD", "SD"},
        {"CE", "CE"}, {"PD", "PD"}, {"DM", "DM"}, {"CS", "CS"}, {"ND", "ND"}, {"OU", "OU"},
    };
    return choices;
}

// Stored values equal the words, accent included, unlike sacadorAvalista, which stores "S" and
// "N".
const CodeChoices& aceite() {
    static const CodeChoices choices{{QStringLiteral("Sim"), QStringLiteral("Sim")},
                                     {QStringLiteral("Não"), QStringLiteral("Não")}};
    return choices;
}

const CodeChoices& sacadorAvalista() {
    static const CodeChoices choices{{QStringLiteral("Sim"), QStringLiteral("S")},
                                     {QStringLiteral("Não"), QStringLiteral("N")}};
    return choices;
}

const CodeChoices& tipoAvalista() {
    static const CodeChoices choices{{QStringLiteral("Emitente"), QStringLiteral("E")},
                                     {QStringLiteral("Cliente"), QStringLiteral("C")}};
    return choices;
}

// Codes are digit strings compared as text: shownFor("4") gives "Cliente Emite".
const CodeChoices& respEmissao() {
    static const CodeChoices choices{
        {QStringLiteral("Banco Emite"), QStringLiteral("1")},
        {QStringLiteral("Banco Nao Reemite"), QStringLiteral("2")},
        {QStringLiteral("Banco Reemite"), QStringLiteral("3")},
        {QStringLiteral("Cliente Emite"), QStringLiteral("4")},
    };
    return choices;
}

}  // namespace CodeLists
