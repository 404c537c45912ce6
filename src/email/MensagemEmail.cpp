/*
 * Builds the raw bytes of an e-mail for SMTP and checks the pieces that go into it. compor writes
 * the headers, passing names and the subject through linhaUnica and then writing them as plain
 * ASCII, a quoted string or RFC 2047 encoded words. The body is either one quoted-printable text
 * part or, with attachments, a multipart/mixed body: the text part first, then each attachment in
 * base64. enderecos splits an address field and enderecoValido screens each address.
 */
#include "email/MensagemEmail.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace MimeEmail {

namespace {

bool soAscii(const QByteArray& bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// RFC 2047 encoded words, each short enough for a folded header line and
// never cutting a UTF-8 character in two.
QByteArray palavrasCodificadas(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    QByteArray saida;
    int inicio = 0;
    while (inicio < utf8.size()) {
        // Takes at most 45 bytes per word, which base64 turns into 60 characters, plus the 12 of
        // "=?UTF-8?B?" and "?=". If the cut falls on a UTF-8 continuation byte (10xxxxxx), it
        // moves back to that character's first byte. So a two-byte "é" at offsets 44 and 45 goes
        // whole into the next word.
        int fim = std::min<int>(inicio + 45, utf8.size());
        while (fim < utf8.size() && (static_cast<unsigned char>(utf8[fim]) & 0xC0) == 0x80) --fim;
        // Each word after the first starts a folded line with a blank, and readers drop whitespace
        // between adjacent encoded words when they join them.
        if (!saida.isEmpty()) saida += "\r\n ";
        saida += "=?UTF-8?B?" + utf8.mid(inicio, fim - inicio).toBase64() + "?=";
        inicio = fim;
    }
    return saida;
}

// An unstructured header value (Subject).
QByteArray textoCabecalho(const QString& texto) {
    const QByteArray utf8 = linhaUnica(texto).toUtf8();
    // Plain ASCII up to 900 bytes goes as it is, so "Subject: " plus the text stays under the
    // 998-character line limit. Longer or accented text becomes folded encoded words.
    if (soAscii(utf8) && utf8.size() <= 900) return utf8;
    return palavrasCodificadas(linhaUnica(texto));
}

// "Nome" <endereco>, the name quoted or encoded.
QByteArray caixaPostal(const QString& nome, const QString& endereco) {
    const QString limpo = linhaUnica(nome).trimmed();
    const QByteArray enderecoBytes = linhaUnica(endereco).trimmed().toUtf8();
    // A blank name gives just "<address>".
    if (limpo.isEmpty()) return "<" + enderecoBytes + ">";
    const QByteArray utf8 = limpo.toUtf8();
    QByteArray exibido;
    if (soAscii(utf8)) {
        QByteArray escapado = utf8;
        escapado.replace("\\", "\\\\").replace("\"", "\\\"");
        exibido = "\"" + escapado + "\"";
    } else {
        exibido = palavrasCodificadas(limpo);
    }
    return exibido + " <" + enderecoBytes + ">";
}

QByteArray quotedPrintable(const QString& texto) {
    QByteArray saida;
    // CRs are dropped and the text is split on LF, so every line ends in CR LF. A text ending in
    // "\n" gets an empty last line, so the part ends with two CR LFs.
    const QStringList linhas = QString(texto).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    for (int l = 0; l < linhas.size(); ++l) {
        const QByteArray bytes = linhas[l].toUtf8();
        int coluna = 0;
        for (int i = 0; i < bytes.size(); ++i) {
            const auto c = static_cast<unsigned char>(bytes[i]);
            const bool ultimo = i + 1 == bytes.size();
            QByteArray pedaco;
            // Printable ASCII other than "=" goes as it is, and so do a blank or tab with
            // something after it on the line. A trailing blank or tab, "=" and every byte of an
            // accented character become "=XX", e.g. "ç" (UTF-8 C3 A7) becomes "=C3=A7".
            if ((c >= 33 && c <= 126 && c != '=') || (c == ' ' && !ultimo) || (c == '\t' && !ultimo))
                pedaco = QByteArray(1, static_cast<char>(c));
            else
                pedaco = "=" + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
            // A soft break ("=" then CR LF) comes before any piece that would pass column 75. With
            // the "=", no line passes 76 characters, and no "=XX" is split across lines.
            if (coluna + pedaco.size() > 75) {
                saida += "=\r\n";
                coluna = 0;
            }
            saida += pedaco;
            coluna += pedaco.size();
        }
        saida += "\r\n";
    }
    return saida;
}

QByteArray base64EmLinhas(const QByteArray& conteudo) {
    const QByteArray b64 = conteudo.toBase64();
    QByteArray saida;
    saida.reserve(b64.size() + b64.size() / 76 * 2 + 2);
    // Lines of 76 base64 characters, each ended by CR LF, the last one possibly shorter.
    for (int i = 0; i < b64.size(); i += 76) saida += b64.mid(i, 76) + "\r\n";
    return saida;
}

// The attachment's name for Content-Disposition (RFC 2231 when it has
// accents) and for Content-Type's "name" (an RFC 2047 word, which older mail
// programs read instead).
struct NomeAnexo {
    QByteArray disposicao;
    QByteArray nome;
};

NomeAnexo nomeArquivo(const QString& nome) {
    QString limpo = linhaUnica(nome).trimmed();
    limpo.replace(QLatin1Char('"'), QLatin1Char('\''))
        .replace(QLatin1Char('/'), QLatin1Char('-'))
        .replace(QLatin1Char('\\'), QLatin1Char('-'));
    const QByteArray utf8 = limpo.toUtf8();
    // ASCII names go as a quoted value; the replacements above keep a double quote from ending it
    // early. Other names go percent-encoded in "filename*" and as one base64 encoded word in
    // "name".
    if (soAscii(utf8)) return {"filename=\"" + utf8 + "\"", "name=\"" + utf8 + "\""};
    return {"filename*=UTF-8''" + utf8.toPercentEncoding("._-"), "name=\"=?UTF-8?B?" + utf8.toBase64() + "?=\""};
}

QByteArray dataRfc5322(const QDateTime& momento) {
    static const char* const dias[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The offset in minutes, e.g. -10800 seconds gives -180, written "-0300".
    const int deslocamento = momento.offsetFromUtc() / 60;
    const QDate d = momento.date();
    const QTime t = momento.time();
    return QStringLiteral("%1, %2 %3 %4 %5 %6%7%8")
        .arg(QLatin1String(dias[d.dayOfWeek() - 1]))
        .arg(d.day())
        .arg(QLatin1String(meses[d.month() - 1]))
        .arg(d.year())
        .arg(t.toString(QStringLiteral("HH:mm:ss")))
        .arg(deslocamento < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(deslocamento) / 60, 2, 10, QLatin1Char('0'))
        .arg(std::abs(deslocamento) % 60, 2, 10, QLatin1Char('0'))
        .toLatin1();
}

}  // namespace

QString linhaUnica(const QString& texto) {
    QString s = texto;
    // Other_Control includes tab, CR and LF; each becomes one blank, so the length is kept.
    for (QChar& c : s)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return s;
}

QStringList enderecos(const QString& campo) {
    return campo.split(QRegularExpression(QStringLiteral("[;,\\s]+")), Qt::SkipEmptyParts);
}

bool enderecoValido(const QString& endereco) {
    static const QRegularExpression formato(
        QStringLiteral("^[^@\\s<>\"(),;:]+@[^@\\s<>\"(),;:]+\\.[^@\\s<>\"(),;:]+$"));
    for (const QChar c : endereco)
        if (c.category() == QChar::Other_Control) return false;
    return formato.match(endereco).hasMatch();
}

QByteArray compor(const MensagemEmail& m, const QDateTime& momento, const QByteArray& idMensagem) {
    // The boundary holds "=_", which never occurs in the parts. In quoted-printable output "=" is
    // only followed by two hex digits or CR LF, and base64 has neither "=_" nor "_".
    const QByteArray fronteira = "=_cobrantex_" + idMensagem.toHex().left(24);
    QByteArray para;
    // Only the first address carries nomeDestinatario; the others are bare "<address>", each on
    // its own folded line.
    for (int i = 0; i < m.destinatarios.size(); ++i) {
        if (i > 0) para += ",\r\n ";
        para += caixaPostal(i == 0 ? m.nomeDestinatario : QString(), m.destinatarios[i]);
    }
    QByteArray s;
    s += "Date: " + dataRfc5322(momento) + "\r\n";
    s += "From: " + caixaPostal(m.nomeRemetente, m.remetente) + "\r\n";
    s += "To: " + para + "\r\n";
    s += "Subject: " + textoCabecalho(m.assunto) + "\r\n";
    s += "Message-ID: <" + idMensagem + ">\r\n";
    s += "MIME-Version: 1.0\r\n";
    const QByteArray texto =
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
        quotedPrintable(m.corpo);
    // Without attachments, the text part's two headers join the message headers and the message is
    // a single part.
    if (m.anexos.isEmpty()) return s + texto;
    s += "Content-Type: multipart/mixed; boundary=\"" + fronteira + "\"\r\n\r\n";
    s += "--" + fronteira + "\r\n" + texto;
    for (const AnexoEmail& a : m.anexos) {
        s += "--" + fronteira + "\r\n";
        const NomeAnexo n = nomeArquivo(a.nome);
        s += "Content-Type: " + a.tipo + ";\r\n " + n.nome + "\r\n";
        s += "Content-Transfer-Encoding: base64\r\n";
        s += "Content-Disposition: attachment;\r\n " + n.disposicao + "\r\n\r\n";
        s += base64EmLinhas(a.conteudo);
    }
    s += "--" + fronteira + "--\r\n";
    return s;
}

}  // namespace MimeEmail
