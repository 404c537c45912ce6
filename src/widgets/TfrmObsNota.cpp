/*
 * Builds the observations dialog in code: a plain-text box above a row holding the two buttons,
 * wired to accept and reject. texto() and setTexto() read and write the box directly. The caller
 * fills the box before exec() and reads it after.
 */
#include "widgets/TfrmObsNota.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmObsNota::TfrmObsNota(QWidget* parent) : QDialog(parent), memo_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frmObsNota"));
    setWindowTitle(QStringLiteral("Observações"));
    resize(480, 300);
    memo_->setObjectName(QStringLiteral("Memo1"));
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    confirmar->setObjectName(QStringLiteral("btnConfirmar"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Enter in the text box starts a new line; it never confirms.
    confirmar->setAutoDefault(false);
    cancelar->setAutoDefault(false);
    // Confirmar ends exec() with Accepted and Cancelar with Rejected; the text box is not cleared
    // either way.
    connect(confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    // The stretch pushes the two buttons to the right edge.
    buttons->addStretch();
    buttons->addWidget(confirmar);
    buttons->addWidget(cancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
}

QString TfrmObsNota::texto() const {
    return memo_->toPlainText();
}

void TfrmObsNota::setTexto(const QString& texto) {
    memo_->setPlainText(texto);
}
