#pragma once

#include <QDialog>
#include <functional>

#include "data/Parametros.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDBEstadoCombo;

// The company configuration: the company's and the factoring firm's
// identity (the settings row of parametros) and two workstation settings of
// "Cobrantex.ini" (the logo, written at once by "Incluir"/"Limpar", and the
// postal-code service, written by "Salvar").
//
// The row is edited as a copy: "Salvar" stores it, "Cancelar", Esc and the
// window's close box discard it, so no half-edited row is left for a later
// save elsewhere to store.
class TFConfiguracao : public QDialog {
    Q_OBJECT
public:
    explicit TFConfiguracao(QWidget* parent = nullptr);

    // How "Incluir" asks for a picture file (a file dialog); tests replace it.
    using FilePicker = std::function<QString(QWidget* parent, const QString& filter)>;
    void setFilePicker(FilePicker picker) { pickFile_ = std::move(picker); }

    static QString pictureFilter();

public slots:
    void btnSalvarClick();
    void btnCancelarClick();
    void btnIncluirClick();
    void btnLimparClick();

private:
    QLineEdit* addEdit(const QString& name, const char* column);
    void checkDocumento(QLineEdit* field);
    void loadRow();
    bool collectRow();

    QLineEdit* edtNome_;
    QLineEdit* edtCNPJ_;
    QLineEdit* edtCEP_;
    QLineEdit* edtEndereco_;
    QLineEdit* edtNumero_;
    QLineEdit* edtCidade_;
    TDBEstadoCombo* cbUF_;
    QLineEdit* edtBairro_;
    QLabel* imgLogo_;
    QLineEdit* edtNomeFactoring_;
    QLineEdit* edtCNPJFactoring_;
    QComboBox* cbWebServicesCep_;
    Parametros row_;
    bool checking_ = false;
    FilePicker pickFile_;
};
