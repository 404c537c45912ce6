#pragma once

#include <QDialog>

class QPlainTextEdit;

// The observations dialog: one text box and "Confirmar" / "Cancelar". The
// caller fills the text, runs exec() and takes the text back on Accepted.
class TfrmObsNota : public QDialog {
    Q_OBJECT
public:
    explicit TfrmObsNota(QWidget* parent = nullptr);

    QString texto() const;
    void setTexto(const QString& texto);

private:
    QPlainTextEdit* memo_;
};
