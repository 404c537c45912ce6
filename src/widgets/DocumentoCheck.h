#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The document check run when the user leaves a CPF/CNPJ field, the same on
// every screen (the rule and its messages: MensagemDocumento in
// data/Documentos.h). An empty field is not checked.
class DocumentoCheck {
public:
    // Runs the check on the field's text; on failure shows the message in a
    // warning box, empties the field and gives it the focus again, and
    // answers false.
    static bool aoSair(QLineEdit* campo, QWidget* parent);
};
