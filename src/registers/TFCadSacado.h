#pragma once

#include "ListEditRegister.h"
#include "SacadoRecord.h"
#include "SacadoRepository.h"
#include "cep/RespostaCep.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TCEP;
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

    // The postal-code lookup the screen asks.
    TCEP& cep() const { return *cep_; }

private slots:
    // Leaving the CPF/CNPJ or the state-registration field.
    void edtCPFCNPJExit();
    // The lookup button; leaving the CEP field with a code not yet asked.
    void buscarCep();
    void edtCEPExit();
    void enderecosChegaram(quint64 requisicao, const EnderecosCep& enderecos);
    void buscaFalhou(quint64 requisicao, FalhaCep falha, const QString& mensagem);

protected:
    void beginInsert() override;
    void beginEdit() override;
    bool checkBeforeSave() override;
    Resultado<> storeRow() override;
    bool confirmDelete() override;
    Resultado<> removeSelected() override;
    void reloadAfterStore() override;
    void modeChanged(Mode mode) override;

private:
    QWidget* buildForm();
    QLineEdit* addText(const QString& column, bool upperCase);
    void showRecord(const SacadoRecord& record);
    SacadoRecord typedRecord() const;
    // The document rules and the duplicate test; false after a message.
    bool checkDocument();
    // An answer counts only for the lookup asked last, on the row still in edit.
    bool isCurrentLookup(quint64 requisicao) const;
    void endLookup();

    TDTM& dm_;
    SacadoRepository repository_;
    SacadoRecord record_;
    bool checkingDocument_ = false;

    TCEP* cep_;
    quint64 pendingLookup_ = 0;
    int editSession_ = 0;
    int lookupSession_ = -1;
    QString lastLookedUpCep_;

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
    QLabel* cepStatus_;
    QLineEdit* cidade_;
    TDBEstadoCombo* estado_;
    QLineEdit* email_;
    QLineEdit* fone_;
    QLineEdit* fone2_;
    QComboBox* status_;
    QPlainTextEdit* obs_;
};
