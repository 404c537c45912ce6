#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// A file carried by a message.
struct AnexoEmail {
    QString nome;  // the name the recipient sees
    QByteArray conteudo;
    QByteArray tipo = QByteArrayLiteral("application/pdf");
};

// One message as the sender composes it; texts in UTF-8 with any accents.
struct MensagemEmail {
    QString remetente;      // address only
    QString nomeRemetente;  // shown beside it; may be empty
    QStringList destinatarios;
    QString nomeDestinatario;  // shown beside the first address; may be empty
    QString assunto;
    QString corpo;  // plain text, lines separated by \n
    QVector<AnexoEmail> anexos;
};

namespace MimeEmail {

// The message as it goes over SMTP: RFC 5322 headers (non-ASCII words as
// RFC 2047 UTF-8 encoded words), a quoted-printable text part and base64
// attachments with their names in RFC 2231 form, lines ended by CR LF.
// `momento` and `idMensagem` fill "Date" and "Message-ID".
QByteArray compor(const MensagemEmail& m, const QDateTime& momento, const QByteArray& idMensagem);

// The addresses of a payer's e-mail field: separated by ";", "," or blanks.
QStringList enderecos(const QString& campo);

// A plausible mailbox: one "@", something on each side, no blanks or
// control characters, no CR/LF that could add a header.
bool enderecoValido(const QString& endereco);

// Text fit for a header: CR, LF and other control characters become blanks.
QString linhaUnica(const QString& texto);

}  // namespace MimeEmail
