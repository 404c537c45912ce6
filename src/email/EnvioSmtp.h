#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "data/Resultado.h"
#include "email/MensagemEmail.h"

// How the connection to the mail server is protected.
enum class SegurancaSmtp {
    Nenhuma,      // plain SMTP (a relay inside the office)
    StartTls,     // plain connection upgraded with STARTTLS, required
    TlsImplicito  // TLS from the first byte ("SMTPS", usually port 465)
};

// The mail server and the account a run sends through.
struct ServidorSmtp {
    QString host;
    int porta = 587;
    SegurancaSmtp seguranca = SegurancaSmtp::StartTls;
    bool autenticacao = false;  // "Requer Autenticação"
    QString usuario;
    QString senha;
    int tempoLimiteSegundos = 30;  // connecting, and each wait for the server
    // Certificates are always checked, against the system's authorities or,
    // when given, against this file of authorities (an office's own CA).
    QString autoridades;
};

// What became of one message.
struct ResultadoEnvio {
    enum class Tipo {
        Aceita,        // the server took it for delivery
        Recusada,      // the server refused this message (an address, the size)
        Interrompida,  // the connection failed while sending: try the next one
        ServidorFora   // the server cannot be used at all (host, login, certificate)
    };
    Tipo tipo = Tipo::Aceita;
    QString mensagem;  // Portuguese, with the server's own answer when it gave one

    bool aceita() const { return tipo == Tipo::Aceita; }
};

// Sends messages through one SMTP server, reusing one connection for every
// message of a run: libcurl keeps it open between messages and opens a new
// one only after the server dropped it. Not thread-safe; one per run.
class EnvioSmtp {
public:
    explicit EnvioSmtp(ServidorSmtp servidor);
    ~EnvioSmtp();
    EnvioSmtp(const EnvioSmtp&) = delete;
    EnvioSmtp& operator=(const EnvioSmtp&) = delete;

    // Asked while sending; true stops the message under way (it is then not
    // sent) and the caller ends the run.
    void setCancelado(std::function<bool()> cancelado);

    ResultadoEnvio enviar(const MensagemEmail& mensagem);

    // "smtp.exemplo.com.br:587 (STARTTLS)", for messages and logs.
    QString descricao() const;
    // Connections opened so far (one for a whole run unless the server
    // dropped one).
    long conexoesAbertas() const;

private:
    struct Conexao;
    ServidorSmtp servidor_;
    std::function<bool()> cancelado_;
    std::unique_ptr<Conexao> conexao_;
};
