#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The document check run when the user leaves a CPF/CNPJ field, the same on
// every screen: 11 characters must be a valid CPF ("CPF Inválido"), 14 a
// valid CNPJ ("CNPJ Inválido"), any other length is "CNPJ ou CPF Inválido".
// An empty field is not checked.
class DocumentoCheck {
public:
    // Empty when `texto` passes, otherwise the message.
    static QString mensagem(const QString& texto);
    // Runs the check on the field's text; on failure shows the message in a
    // warning box, empties the field and gives it the focus again, and
    // answers false.
    static bool aoSair(QLineEdit* campo, QWidget* parent);
};
