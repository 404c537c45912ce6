/*
 * Encrypts and authenticates short secrets with a per-user key file. protect derives a cipher key
 * and a tag key from the file key by HMAC over fixed labels. It XORs the UTF-8 text with a
 * keystream built from a random nonce and packs nonce, ciphertext and tag into prefixed base64.
 * reveal unpacks, checks the tag before decrypting, and says whether the value was protected, in
 * clear or unreadable. Only protect may create the key file.
 */
#include "data/SecretBox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

constexpr auto kPrefix = "enc1:";
constexpr int kKeySize = 32;
// Packed layout: 16 nonce bytes, then the ciphertext, then the 32-byte tag, so any valid packed
// value is at least 48 bytes long.
constexpr int kNonceSize = 16;
constexpr int kTagSize = 32;

QByteArray hmac(const QByteArray& key, const QByteArray& data) {
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

QByteArray keystreamXor(const QByteArray& encKey, const QByteArray& nonce, const QByteArray& data) {
    QByteArray out = data;
    // Block n XORs with HMAC(encKey, nonce + n as four big-endian bytes). A 40-byte text uses
    // blocks 0 and 1, with the second covering bytes 32 to 39. The same call decrypts, because XOR
    // applied twice restores the data.
    for (qsizetype block = 0; block * 32 < out.size(); ++block) {
        QByteArray counter(4, '\0');
        counter[0] = char((block >> 24) & 0xFF);
        counter[1] = char((block >> 16) & 0xFF);
        counter[2] = char((block >> 8) & 0xFF);
        counter[3] = char(block & 0xFF);
        const QByteArray stream = hmac(encKey, nonce + counter);
        for (qsizetype i = 0; i < 32 && block * 32 + i < out.size(); ++i) out[block * 32 + i] ^= stream[i];
    }
    return out;
}

bool equalInConstantTime(const QByteArray& a, const QByteArray& b) {
    // Every byte is compared, with no early exit at the first difference.
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    // bounded(256) yields 0 to 255, so each call from the system generator fills one byte.
    for (int i = 0; i < count; ++i) bytes[i] = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

}  // namespace

QString SecretBox::defaultKeyPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Cobrantex/chave"));
}

bool SecretBox::isProtected(const QString& stored) {
    return stored.startsWith(QLatin1String(kPrefix));
}

std::optional<QByteArray> SecretBox::key(bool create) const {
    QFile file(keyPath_);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray k = file.readAll();
        // A key file of any other length is refused and left as it is.
        if (k.size() == kKeySize) return k;
        return std::nullopt;
    }
    if (!create) return std::nullopt;
    if (!QDir().mkpath(QFileInfo(keyPath_).absolutePath())) return std::nullopt;
    // Written whole under a temporary name, then renamed without replacing:
    // when two programs create the key at once, both end up with the one
    // that won.
    const QByteArray k = randomBytes(kKeySize);
    const QString temporary = keyPath_ + QStringLiteral(".%1").arg(QRandomGenerator::system()->generate64());
    QFile out(temporary);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return std::nullopt;
    // Restricted before any byte of the key is written.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const bool written = out.write(k) == k.size() && out.flush();
    out.close();
    if (written && QFile::rename(temporary, keyPath_)) return k;
    QFile::remove(temporary);
    if (!written) return std::nullopt;
    // The write succeeded but the rename did not, so another process's key file is in place; that
    // key is read back and used.
    return key(false);
}

std::optional<QString> SecretBox::protect(const QString& plain) const {
    // Empty text stays empty, with no prefix, and needs no key file.
    if (plain.isEmpty()) return QString();
    const auto k = key(true);
    if (!k) return std::nullopt;
    const QByteArray nonce = randomBytes(kNonceSize);
    const QByteArray cipher = keystreamXor(hmac(*k, "cifra"), nonce, plain.toUtf8());
    const QByteArray tag = hmac(hmac(*k, "autenticacao"), nonce + cipher);
    return QLatin1String(kPrefix) + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

SecretBox::Revealed SecretBox::reveal(const QString& stored) const {
    if (!isProtected(stored)) return {stored, Status::Legacy};
    const QByteArray packed = QByteArray::fromBase64(stored.mid(int(qstrlen(kPrefix))).toLatin1());
    const auto k = key(false);
    // A missing key, or fewer than 48 bytes after decoding, makes the value unreadable.
    if (!k || packed.size() < kNonceSize + kTagSize) return {QString(), Status::Unreadable};
    const QByteArray nonce = packed.left(kNonceSize);
    const QByteArray cipher = packed.mid(kNonceSize, packed.size() - kNonceSize - kTagSize);
    const QByteArray tag = packed.right(kTagSize);
    // The tag is checked before any decryption; a mismatch from a wrong key or altered bytes
    // yields empty text.
    if (!equalInConstantTime(tag, hmac(hmac(*k, "autenticacao"), nonce + cipher)))
        return {QString(), Status::Unreadable};
    return {QString::fromUtf8(keystreamXor(hmac(*k, "cifra"), nonce, cipher)), Status::Protected};
}
