#include "DocumentoCheck.h"

#include <QLineEdit>
#include <QMessageBox>

#include "Ufuncoes.h"

QString DocumentoCheck::mensagem(const QString& texto) {
    if (texto.isEmpty()) return {};
    if (texto.size() == 11) return ValidaCPF(texto) ? QString() : QStringLiteral("CPF Inválido");
    if (texto.size() == 14) return ValidaCNPJ(texto) ? QString() : QStringLiteral("CNPJ Inválido");
    return QStringLiteral("CNPJ ou CPF Inválido");
}

bool DocumentoCheck::aoSair(QLineEdit* campo, QWidget* parent) {
    const QString m = mensagem(campo->text());
    if (m.isEmpty()) return true;
    // Emptied before the box takes the focus, so the focus leaving again
    // does not run the check a second time.
    campo->clear();
    QMessageBox::warning(parent, QStringLiteral("Cobrantex"), m);
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}
