#include "widgets/DocumentoCheck.h"

#include <QLineEdit>
#include <QMessageBox>

#include "data/Documentos.h"

bool DocumentoCheck::aoSair(QLineEdit* campo, QWidget* parent) {
    const QString m = MensagemDocumento(campo->text());
    if (m.isEmpty()) return true;
    // Emptied before the box takes the focus, so the focus leaving again
    // does not run the check a second time.
    campo->clear();
    QMessageBox::warning(parent, QStringLiteral("Cobrantex"), m);
    campo->setFocus(Qt::OtherFocusReason);
    return false;
}
