/*
 * Tests SecretBox, which protects stored passwords with a key file at a given path. Protected text
 * starts with "enc1:", does not contain the password and reads back as Protected. Text without the
 * prefix reads back unchanged as Legacy. Altered text or another key must give Unreadable and no
 * text, and a key that cannot be created stops protection.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/SecretBox.h"
#include "support/TestApplication.h"

namespace {

class SecretBoxTest : public ::testing::Test {
protected:
    void SetUp() override { ensureTestApplication(); }
    QString keyPath(const char* name = "chave") const { return QDir(dir_.path()).filePath(QLatin1String(name)); }
    QTemporaryDir dir_;
};

TEST_F(SecretBoxTest, ProtectedPasswordReadsBackAndIsNotInClear) {
    const SecretBox box(keyPath());
    for (const QString& plain :
         {QStringLiteral("s3nh@"), QStringLiteral("ção ç 12345678901234567890123456789012345")}) {
        const auto stored = box.protect(plain);
        ASSERT_TRUE(stored.has_value());
        EXPECT_TRUE(stored->startsWith(QStringLiteral("enc1:")));
        EXPECT_FALSE(stored->contains(plain));
        const SecretBox::Revealed r = box.reveal(*stored);
        EXPECT_EQ(r.status, SecretBox::Status::Protected);
        EXPECT_EQ(r.text, plain);
    }
    // A fresh nonce each time: equal passwords do not give equal texts.
    EXPECT_NE(*box.protect(QStringLiteral("x")), *box.protect(QStringLiteral("x")));
    // An empty password is stored as empty text.
    EXPECT_EQ(*box.protect(QString()), QString());
}

TEST_F(SecretBoxTest, KeyFileIsReadableByTheOwnerOnly) {
    const SecretBox box(keyPath("sub/chave"));
    ASSERT_TRUE(box.protect(QStringLiteral("x")).has_value());
    const QFileDevice::Permissions p = QFile::permissions(keyPath("sub/chave"));
    EXPECT_TRUE(p.testFlag(QFileDevice::ReadOwner));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // No group or other permission bit may be set on the key file; only the owner's read bit is
    // required.
    EXPECT_FALSE(p & others);
}

TEST_F(SecretBoxTest, PlainTextLeftByAnOlderInstallationIsStillRead) {
    const SecretBox::Revealed r = SecretBox(keyPath()).reveal(QStringLiteral("antiga123"));
    EXPECT_EQ(r.status, SecretBox::Status::Legacy);
    EXPECT_EQ(r.text, QStringLiteral("antiga123"));
}

TEST_F(SecretBoxTest, AlteredValueOrOtherKeyIsUnreadableNotGarbage) {
    const SecretBox box(keyPath());
    QString stored = *box.protect(QStringLiteral("segredo"));
    // A box on another key path has its own key, so it cannot read this value.
    EXPECT_EQ(SecretBox(keyPath("outra")).reveal(stored).status, SecretBox::Status::Unreadable);
    // mid(5) drops the five-character "enc1:" prefix; flipping the low bit of one decoded byte
    // must make the whole value Unreadable.
    QByteArray packed = QByteArray::fromBase64(stored.mid(5).toLatin1());
    packed[20] = char(packed[20] ^ 1);
    const SecretBox::Revealed r = box.reveal(QStringLiteral("enc1:") + QString::fromLatin1(packed.toBase64()));
    EXPECT_EQ(r.status, SecretBox::Status::Unreadable);
    EXPECT_TRUE(r.text.isEmpty());
    EXPECT_EQ(box.reveal(QStringLiteral("enc1:curto")).status, SecretBox::Status::Unreadable);
}

TEST_F(SecretBoxTest, KeyThatCannotBeCreatedRefusesToProtect) {
    // A plain file sits where the key's directory would have to be created, so the key cannot be
    // made and protect returns no value.
    QFile blocker(keyPath("arquivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(SecretBox(keyPath("arquivo/chave")).protect(QStringLiteral("x")).has_value());
}

}  // namespace
