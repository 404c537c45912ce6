#pragma once

#include <QString>
#include <functional>

#include "data/Resultado.h"

class QWidget;

// Shows a failure to the user: a critical box titled "Cobrantex", or a
// warning on the log when the program has no windows. The data module and
// the services below the screens never show anything; the screen that
// called them shows their Falha here.
class ErrorBox {
public:
    static void show(QWidget* parent, const QString& message);
    static void show(QWidget* parent, const Falha& falha) { show(parent, falha.mensagem); }

    using Reporter = std::function<void(QWidget* parent, const QString& message)>;
    // Replaces how failures are shown (tests); an empty function restores it.
    static void setReporter(Reporter reporter);
};
