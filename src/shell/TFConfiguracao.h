#pragma once

#include <QDialog>
#include <functional>

#include "data/Parametros.h"
#include "widgets/FormSnapshot.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDBEstadoCombo;

// The company configuration: the company's and the factoring firm's
// identity (the settings row of parametros) and two workstation settings of
// "Cobrantex.ini" (the logo chosen with "Incluir"/"Limpar" and the
// postal-code service).
//
// Everything is edited as a copy: "Salvar" stores the row and writes both
// settings; "Cancelar", Esc and the window's close box discard it all, after
// asking "Descartar as alterações?" when something changed. The batch
// counter of the row is never written here: only the export that uses it
// moves it.
class TFConfiguracao : public QDialog {
    Q_OBJECT
public:
    explicit TFConfiguracao(QWidget* parent = nullptr);

    // How "Incluir" asks for a picture file (a file dialog); tests replace it.
    using FilePicker = std::function<QString(QWidget* parent, const QString& filter)>;
    void setFilePicker(FilePicker picker) { pickFile_ = std::move(picker); }

    static QString pictureFilter();
    // The postal-code services in the order of their stored positions, by
    // the names the clerk knows them.
    static QStringList serviceNames();

    // Whether anything was changed since the screen opened.
    bool hasChanges() const;
    // Asks before throwing changes away.
    void reject() override;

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
    void showLogo(const QString& path);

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
    // The logo as it will be stored by "Salvar".
    QString logo_;
    QString storedLogo_;
    FormSnapshot unchanged_;
};
