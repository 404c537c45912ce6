/*
 * Runs servidor_smtp.py under python3 with a temporary folder and the given options, then waits
 * for a "PORTA n" line on its output. A port above zero marks the server as started; otherwise the
 * script's stderr becomes the error. recebidas() walks the numbered n.eml and n.json files the
 * server writes in that folder and runs ler_email.py on each message to parse it. CertificadoTeste
 * runs openssl once to write a key and a self-signed certificate into its own temporary folder.
 */
#include "ServidorSmtpTeste.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

ServidorSmtpTeste::ServidorSmtpTeste(const QStringList& opcoes) {
    processo_.setProgram(QStringLiteral("/usr/bin/python3"));
    processo_.setArguments(QStringList{QStringLiteral(EMAIL_TEST_DIR "/servidor_smtp.py"), pasta_.path()} + opcoes);
    processo_.start();
    if (!processo_.waitForStarted(10000)) {
        erro_ = QStringLiteral("python3 não iniciou");
        return;
    }
    // Each wait allows up to 20 s for output. Lines already buffered are read even after the wait
    // fails, and the loop ends only when neither holds.
    while (processo_.waitForReadyRead(20000) || processo_.canReadLine()) {
        if (!processo_.canReadLine()) continue;
        const QByteArray linha = processo_.readLine().trimmed();
        if (linha.startsWith("PORTA ")) {
            // Skips the six characters of "PORTA " and parses the rest. A non-number gives 0,
            // which iniciado() reads as not started.
            porta_ = linha.mid(6).toInt();
            return;
        }
    }
    erro_ = QString::fromUtf8(processo_.readAllStandardError());
}

ServidorSmtpTeste::~ServidorSmtpTeste() {
    // Closes the script's standard input and gives it 3 s to exit on its own; only then is it
    // killed.
    processo_.closeWriteChannel();
    if (!processo_.waitForFinished(3000)) {
        processo_.kill();
        processo_.waitForFinished(3000);
    }
}

QVector<ServidorSmtpTeste::Recebida> ServidorSmtpTeste::recebidas() const {
    QVector<Recebida> lista;
    // Counts from 1 and stops at the first missing n.eml, so only a gapless run of numbers is
    // returned.
    for (int n = 1;; ++n) {
        const QString base = pasta_.filePath(QString::number(n));
        if (!QFile::exists(base + QStringLiteral(".eml"))) break;
        Recebida r;
        QFile envelope(base + QStringLiteral(".json"));
        // A missing or unreadable envelope leaves an empty object.
        if (envelope.open(QIODevice::ReadOnly)) r.envelope = QJsonDocument::fromJson(envelope.readAll()).object();
        QProcess leitor;
        leitor.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(EMAIL_TEST_DIR "/ler_email.py"), base + QStringLiteral(".eml"),
                      base + QStringLiteral("-anexos")});
        // The parser's JSON comes from its stdout, and attachments are written into the n-anexos
        // folder passed to it.
        leitor.waitForFinished(20000);
        r.lida = QJsonDocument::fromJson(leitor.readAllStandardOutput()).object();
        lista << r;
    }
    return lista;
}

CertificadoTeste::CertificadoTeste() {
    QProcess openssl;
    openssl.start(
        QStringLiteral("openssl"),
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
         QStringLiteral("-nodes"), QStringLiteral("-keyout"), chave(), QStringLiteral("-out"), certificado(),
         QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
         QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    // True only if openssl finished within 60 s, exited with 0 and the certificate file exists.
    ok_ = openssl.waitForFinished(60000) && openssl.exitCode() == 0 && QFile::exists(certificado());
}
