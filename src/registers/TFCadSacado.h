#pragma once

#include "ListEditRegister.h"
#include "SacadoRecord.h"
#include "SacadoRepository.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TDBEstadoCombo;
class TDTM;

// The payer register ("Cadastro de Sacados"): every payer has a name and a
// valid CPF or CNPJ that no other payer holds; the address can be filled
// from the postal code.
class TFCadSacado : public ListEditRegister {
    Q_OBJECT
public:
    explicit TFCadSacado(TDTM& dm, QWidget* parent = nullptr);
    ~TFCadSacado() override;

private slots:
    // Leaving the CPF/CNPJ or the state-registration field.
    void edtCPFCNPJExit();

protected:
    void beginInsert() override;
    void beginEdit() override;
    bool checkBeforeSave() override;
    std::optional<QString> storeRow() override;
    bool confirmDelete() override;
    std::optional<QString> removeSelected() override;
    void reloadAfterStore() override;
    void modeChanged(Mode mode) override;

private:
    QWidget* buildForm();
    QLineEdit* addText(const QString& column, bool upperCase);
    void showRecord(const SacadoRecord& record);
    SacadoRecord typedRecord() const;
    // The document rules and the duplicate test; false after a message.
    bool checkDocument();

    TDTM& dm_;
    SacadoRepository repository_;
    SacadoRecord record_;
    bool checkingDocument_ = false;

    QLineEdit* codSacado_;
    QLineEdit* nomeSacado_;
    QLineEdit* cpfCnpj_;
    QLineEdit* inscest_;
    QLineEdit* endereco_;
    QLineEdit* numero_;
    QLineEdit* complemento_;
    QLineEdit* bairro_;
    QLineEdit* cepField_;
    QToolButton* cepButton_;
    QLineEdit* cidade_;
    TDBEstadoCombo* estado_;
    QLineEdit* email_;
    QLineEdit* fone_;
    QLineEdit* fone2_;
    QComboBox* status_;
    QPlainTextEdit* obs_;
};
