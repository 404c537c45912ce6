#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "export/GeracaoLoteQuorel.h"
#include "export/TitulosConsultaModel.h"

class QComboBox;
class QLabel;
class QLineEdit;
class NullableDateEdit;
class QPushButton;
class QTableView;
class TDTM;

// "Consulta": the factoring export screen. It finds the open titles of an
// entry period, of one payer or of all, lets the user untick the ones to hold
// back and writes them as one numbered batch for Quorel in the "Padrão" or
// the "Cnab" model. Modeless; the main window keeps a single instance.
class TFConsulta : public QWidget {
    Q_OBJECT
public:
    // Asks a Yes/No question; true for Yes.
    using Pergunta = std::function<bool(QWidget* parent, const QString& titulo, const QString& texto)>;
    // Shows a message.
    using Aviso = std::function<void(QWidget* parent, QMessageBox::Icon icone, const QString& texto)>;
    // Tells where a batch's file went, offering to open its folder.
    using AvisoArquivo = std::function<void(QWidget* parent, const QString& texto, const QString& pasta)>;
    // Opens a folder in the system's file manager; false when it could not.
    using AbrirPasta = std::function<bool(const QString& pasta)>;

    TFConsulta(TDTM& dm, const boleto::Clock& relogio, QWidget* parent = nullptr);

    // Message boxes, replaceable so tests can answer them.
    void setPergunta(Pergunta pergunta) { pergunta_ = std::move(pergunta); }
    void setAviso(Aviso aviso) { aviso_ = std::move(aviso); }
    void setAvisoArquivo(AvisoArquivo aviso) { avisoArquivo_ = std::move(aviso); }
    void setAbrirPasta(AbrirPasta abrir) { abrirPasta_ = std::move(abrir); }

    TitulosConsultaModel* model() const { return model_; }
    bool gerando() const { return gerando_; }

public slots:
    void pesquisar();
    void gerarArquivo();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void sacadoEscolhido(int indice);
    void documentoDigitado();
    void documentoAlterado(const QString& texto);
    void atualizaTotal();

private:
    QWidget* montaFiltros();
    QWidget* montaRodape();
    void carregaSacados();
    void avisa(QMessageBox::Icon icone, const QString& texto);
    // Finishes a batch a crash left half stored, and says so.
    void concluiInterrompidos();
    // "Informe a Data Inicial!" / "Final" when empty; the field gets the focus.
    bool dataInformada(NullableDateEdit* campo, const QString& qual);

    TDTM& dm_;
    const boleto::Clock& relogio_;
    Pergunta pergunta_;
    Aviso aviso_;
    AvisoArquivo avisoArquivo_;
    AbrirPasta abrirPasta_;

    NullableDateEdit* edtDataInicial_ = nullptr;
    NullableDateEdit* edtDataFinal_ = nullptr;
    QPushButton* btnPesquisar_ = nullptr;
    QLineEdit* edtCPFCNPJ_ = nullptr;
    QComboBox* cbSacado_ = nullptr;
    QTableView* grdTitulos_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QComboBox* cbModeloArquivo_ = nullptr;
    QPushButton* btnGerarArquivo_ = nullptr;
    QPushButton* btnSair_ = nullptr;
    TitulosConsultaModel* model_ = nullptr;

    // Set from the answer Yes to the end of a generation: tells "Pesquisar"
    // that an empty result means every title went into files.
    bool geracaoRecente_ = false;
    bool gerando_ = false;
};
