#pragma once

// A plain property of an engine object: the getter `Nome()` and the setter
// `setNome(valor)` over the member `campo`, for the many fields that have no
// setter rule. Fields with a rule are written out by hand in their class.
#define BOLETO_PROPRIEDADE(Tipo, Nome, campo) \
public:                                       \
    const Tipo& Nome() const {                \
        return campo;                         \
    }                                         \
    void set##Nome(const Tipo& valor) {       \
        campo = valor;                        \
    }                                         \
                                              \
private:                                      \
    Tipo campo{};

// A string list of an engine object: read and changed in place.
#define BOLETO_LISTA(Nome, campo)     \
public:                               \
    TStringList& Nome() {             \
        return campo;                 \
    }                                 \
    const TStringList& Nome() const { \
        return campo;                 \
    }                                 \
                                      \
private:                              \
    TStringList campo;
