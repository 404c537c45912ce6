#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <memory>

// A real SMTP server (Debian's python3-aiosmtpd) started by a test on
// 127.0.0.1 with servidor_smtp.py, and what it received read back the way a
// mail program reads it (ler_email.py).
class ServidorSmtpTeste {
public:
    // Options of servidor_smtp.py ("--starttls CERT KEY", "--recusar X"...).
    explicit ServidorSmtpTeste(const QStringList& opcoes = {});
    ~ServidorSmtpTeste();

    bool iniciado() const { return porta_ > 0; }
    QString erro() const { return erro_; }
    int porta() const { return porta_; }

    struct Recebida {
        QJsonObject envelope;  // peer, from, to, login, tls
        QJsonObject lida;      // assunto, de, para, nomePara, corpo, anexos[{nome, tipo, arquivo}]
    };
    // The messages accepted so far, in the order received.
    QVector<Recebida> recebidas() const;

private:
    QTemporaryDir pasta_;
    QProcess processo_;
    int porta_ = 0;
    QString erro_;
};

// A self-signed certificate for 127.0.0.1 and localhost (openssl).
class CertificadoTeste {
public:
    CertificadoTeste();
    QString certificado() const { return pasta_.filePath(QStringLiteral("certificado.pem")); }
    QString chave() const { return pasta_.filePath(QStringLiteral("chave.pem")); }
    bool ok() const { return ok_; }

private:
    QTemporaryDir pasta_;
    bool ok_ = false;
};
