#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Passwords kept in settings files and in the database are stored protected,
// never in clear: "enc1:" followed by base64 of a random nonce, the
// ciphertext and an authentication tag. The cipher is an HMAC-SHA256
// keystream; the tag, an HMAC-SHA256 over the nonce and the ciphertext with
// a second derived key, makes any alteration or a wrong key detectable.
//
// The key is 32 random bytes in a file readable by the user only (0600), in
// the user's configuration folder, never beside the database or the
// settings, so a copy of the data folder does not carry the passwords.
//
// A value without the "enc1:" prefix is a password an older installation
// left in clear: it is read as it is and protected again the next time it is
// saved.
class SecretBox {
public:
    // The key file in the user's configuration folder
    // (~/.config/Cobrantex/chave on Linux).
    static QString defaultKeyPath();

    explicit SecretBox(QString keyPath = defaultKeyPath()) : keyPath_(std::move(keyPath)) {}

    // The protected form; empty text stays empty. nullopt when the key file
    // cannot be created or read (the caller must not store the password).
    std::optional<QString> protect(const QString& plain) const;

    enum class Status { Protected, Legacy, Unreadable };
    struct Revealed {
        QString text;  // empty when Unreadable
        Status status;
    };
    // Unreadable: the tag does not match (another machine's key, a damaged
    // value) or the key file is missing. Such a value must be kept as it is,
    // not overwritten, until the user types the password again.
    Revealed reveal(const QString& stored) const;

    static bool isProtected(const QString& stored);

private:
    std::optional<QByteArray> key(bool create) const;
    QString keyPath_;
};
