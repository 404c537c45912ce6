#pragma once

#include <QWidget>
#include <functional>

#include "collection/ConfiguracaoEmail.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The part of the "Internet" sub-tab that sending boletos by e-mail adds to
// the mail account: the connection's protection, the time-out, the
// message's subject and body with their placeholders, and "Enviar e-mail de
// teste", which sends a message to the sender's own address with what is on
// screen, saved or not.
class PaginaEmail : public QWidget {
    Q_OBJECT
public:
    explicit PaginaEmail(QWidget* parent = nullptr);

    // Where "Boleto.Ini" is; set once by the screen.
    void setPastaDados(const QString& pasta) { pastaDados_ = pasta; }
    // The mail account as it is on screen, for the test message.
    void setInternetNaTela(std::function<ConfiguracaoInternet()> internet) { internetNaTela_ = std::move(internet); }
    // Kept in step with the protection chosen ("Autenticação SSL" of older
    // versions: on for STARTTLS and TLS).
    void acompanharSsl(QCheckBox* ssl);

    // Reads the stored values (the account's own keys decide the defaults).
    void carregar(const ConfiguracaoInternet& internet);
    void mostrar(const ConfiguracaoEmail& configuracao);
    ConfiguracaoEmail configuracao() const;
    // Written by "Salvar", after the account's keys.
    Resultado<> gravar() const;

public slots:
    void enviarTeste();

private:
    QString pastaDados_;
    std::function<ConfiguracaoInternet()> internetNaTela_;
    ConfiguracaoEmail mostrada_;
    QComboBox* seguranca_ = nullptr;
    QSpinBox* tempoLimite_ = nullptr;
    QLineEdit* assunto_ = nullptr;
    QPlainTextEdit* corpo_ = nullptr;
    QPushButton* btnTeste_ = nullptr;
    QLabel* resultadoTeste_ = nullptr;
    QCheckBox* ssl_ = nullptr;
};
