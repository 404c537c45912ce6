#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QVector>
#include <functional>
#include <optional>

#include "boleto/Date.h"
#include "collection/BoletoIni.h"
#include "collection/ContaCobranca.h"
#include "collection/GeracaoRemessa.h"
#include "collection/TitulosRemessaModel.h"

class AbaRetorno;
class NullableDateEdit;
class ParametrosCobranca;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TDTM;

// "Conciliação de Duplicatas", opened by "Gerar Remessa e Boletos": for one
// bank collection account at a time the clerk lists titles ("Visualizar"),
// marks them and generates the remittance file the bank receives, keeps the
// account's collection parameters ("Parametros") and, later, imports the
// bank's return and prints boletos. The screen holds no SQL: it works
// through the collection services and the working list's model.
class TfrmConcDuplicatas : public QDialog {
    Q_OBJECT
public:
    // Asks an OK/Cancel (or Yes/No) question; true to go on.
    using Pergunta = std::function<bool(QWidget* pai, const QString& titulo, const QString& texto)>;
    // Shows a message.
    using Aviso = std::function<void(QWidget* pai, QMessageBox::Icon icone, const QString& texto)>;
    // Shows the problems that stopped a remittance.
    using MostraProblemas = std::function<void(QWidget* pai, const QVector<GeracaoRemessa::Problema>& problemas)>;
    // Tells a remittance was written and offers to open its folder.
    using MostraArquivo = std::function<void(QWidget* pai, const QString& arquivo)>;

    TfrmConcDuplicatas(TDTM& dm, const boleto::Clock& relogio, QWidget* parent = nullptr);
    ~TfrmConcDuplicatas() override;

    // Message boxes, replaceable so tests can answer them.
    void setPergunta(Pergunta p) { pergunta_ = std::move(p); }
    void setAviso(Aviso a) { aviso_ = std::move(a); }
    void setMostraProblemas(MostraProblemas m) { mostraProblemas_ = std::move(m); }
    void setMostraArquivo(MostraArquivo m) { mostraArquivo_ = std::move(m); }

    TitulosRemessaModel* model() const { return model_; }
    // The chosen account; nullopt when none.
    std::optional<ContaCobranca> contaEscolhida() const;
    bool executando() const { return executando_; }
    // The file written by the last remittance of this screen.
    const QString& ultimoArquivo() const { return ultimoArquivo_; }

public slots:
    void visualizar();         // "Visualizar"
    void gerarRemessa();       // "Gerar Remessa"
    void editarObservacoes();  // "Observações"
    void retirarDaRemessa();   // popup "Retirar os Títulos da Remessa e voltar para Carteira"
    void abrirParametros();    // "Parametros"

protected:
    void reject() override;

private slots:
    void contaAlterada(int indice);
    void modoAlterado();
    void dataEscolhida();
    void linhaAtual();
    void salvarParametros();
    void voltarParametros();
    void abrirPasta();

private:
    QWidget* montaTopo();
    QWidget* montaRemessa();
    QWidget* montaPainelSacado();
    QWidget* montaRodape();
    void carregarContas();
    void restaurarConta();
    void carregarConfiguracao();
    ModoRemessa modoEscolhido() const;
    void atualizaBotoes();
    void atualizaTotais();
    void avisa(QMessageBox::Icon icone, const QString& texto);
    bool confirmaContadores(const ContaCobranca& antes, const ContaCobranca& depois);
    void mostraUltimoArquivo(const QString& arquivo);

    TDTM& dm_;
    const boleto::Clock& relogio_;
    BoletoIni ini_;
    Pergunta pergunta_;
    Aviso aviso_;
    MostraProblemas mostraProblemas_;
    MostraArquivo mostraArquivo_;

    QVector<ContaCobranca> contas_;
    ConfiguracaoConta configuracao_;
    ConfiguracaoInternet internet_;
    // The account row as "Parametros" read it, to store edits over it.
    ContaCobranca contaEmEdicao_;

    QComboBox* edtBanco_ = nullptr;
    QTabWidget* paginas_ = nullptr;
    QWidget* tbRemessa_ = nullptr;
    AbaRetorno* tbRetorno_ = nullptr;
    ParametrosCobranca* tbParametros_ = nullptr;
    QLabel* cxBancoDados_ = nullptr;
    QLabel* cxMensagem_ = nullptr;
    QWidget* pnBotoes_ = nullptr;
    QPushButton* btnParametros_ = nullptr;
    QPushButton* btnFechar_ = nullptr;

    QRadioButton* porVencimento_ = nullptr;
    QRadioButton* porEmissao_ = nullptr;
    QRadioButton* porRemessa_ = nullptr;
    NullableDateEdit* dataInicial_ = nullptr;
    NullableDateEdit* dataFinal_ = nullptr;
    QComboBox* cbRemessa_ = nullptr;
    QLineEdit* edtRemessa_ = nullptr;
    QLineEdit* edtLancamento_ = nullptr;
    QPushButton* btnVisualizar_ = nullptr;
    QTableView* grade_ = nullptr;
    TitulosRemessaModel* model_ = nullptr;
    QLabel* lblTotal_ = nullptr;
    QPushButton* btnObservacoes_ = nullptr;
    QPushButton* btnRemessa_ = nullptr;
    QPushButton* btnImpBoleto_ = nullptr;
    QPushButton* btnGeraEmail_ = nullptr;
    QLabel* lblArquivo_ = nullptr;
    QPushButton* btnAbrirPasta_ = nullptr;
    QMenu* popup_ = nullptr;

    // Payer panel.
    QLineEdit* sacadoCodigo_ = nullptr;
    QLineEdit* sacadoNome_ = nullptr;
    QLineEdit* sacadoEndereco_ = nullptr;
    QLineEdit* sacadoBairro_ = nullptr;
    QLineEdit* sacadoCidade_ = nullptr;
    QLineEdit* sacadoEstado_ = nullptr;
    QLineEdit* sacadoCep_ = nullptr;
    QPlainTextEdit* sacadoObservacoes_ = nullptr;

    // A remittance was generated from the list on screen: "Gerar Remessa"
    // waits for the next "Visualizar".
    bool remessaGerada_ = false;
    bool executando_ = false;
    QString ultimoArquivo_;
    // Boleto printing and e-mail are not built yet: their buttons stay
    // disabled whatever the list allows.
    static constexpr bool kImpressaoDisponivel = false;
};
