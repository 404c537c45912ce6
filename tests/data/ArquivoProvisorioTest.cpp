/*
 * Checks ArquivoProvisorio, which writes content to a hidden file beside the target and gives it
 * the target's name only when publicar is called. gravar creates and fills that temporary file,
 * and temporario reports its path. publicar(substituir) moves it into place, refusing an existing
 * target unless substituir is true. When the object is destroyed without a successful publicar,
 * the temporary file is removed unless manter was called.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/ArquivoProvisorio.h"
#include "support/TestApplication.h"

namespace {

// Lists every file in the folder, hidden ones included, so the dot-prefixed temporary file shows
// up.
QStringList conteudo(const QString& pasta) {
    return QDir(pasta).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ArquivoProvisorioTest : public ::testing::Test {
protected:
    void SetUp() override { ensureTestApplication(); }
    QTemporaryDir pasta_;
    // The target lies directly in a fresh temporary folder, so the folder's listing shows exactly
    // what the class left behind.
    QString destino() const { return QDir(pasta_.path()).filePath(QStringLiteral("IT14121.REM")); }
};

TEST_F(ArquivoProvisorioTest, SoRecebeONomeAoSerPublicado) {
    {
        ArquivoProvisorio a(destino());
        ASSERT_TRUE(a.gravar("linha\r\n"));
        // Before publication the target does not exist, and the folder holds only the temporary
        // file, named with a dot, the target name and another dot.
        EXPECT_FALSE(QFile::exists(destino()));
        EXPECT_EQ(conteudo(pasta_.path()), QStringList{QFileInfo(a.temporario()).fileName()});
        EXPECT_TRUE(QFileInfo(a.temporario()).fileName().startsWith(QStringLiteral(".IT14121.REM.")));
        ASSERT_TRUE(a.publicar(false));
    }
    // After publication only the target name remains; no temporary file is left beside it.
    EXPECT_EQ(conteudo(pasta_.path()), QStringList{QStringLiteral("IT14121.REM")});
    EXPECT_EQ(ler(destino()), QByteArray("linha\r\n"));
    // Readable by whoever sends it, not only by its owner.
    EXPECT_TRUE(QFile::permissions(destino()) & QFileDevice::ReadOther);
}

TEST_F(ArquivoProvisorioTest, SemPublicarNaoDeixaNada) {
    {
        ArquivoProvisorio a(destino());
        ASSERT_TRUE(a.gravar("linha\r\n"));
    }
    // Destroyed after gravar but without publicar, the object leaves the folder empty.
    EXPECT_TRUE(conteudo(pasta_.path()).isEmpty());
}

TEST_F(ArquivoProvisorioTest, ArquivoExistenteSoSubstituidoQuandoPedido) {
    QFile existente(destino());
    ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
    existente.write("anterior");
    existente.close();
    {
        ArquivoProvisorio a(destino());
        ASSERT_TRUE(a.gravar("novo"));
        // publicar(false) refuses an existing target, and the target's content stays untouched.
        const Resultado<> recusado = a.publicar(false);
        ASSERT_FALSE(recusado);
        EXPECT_TRUE(recusado.mensagem().startsWith(QStringLiteral("Já existe o arquivo")));
        EXPECT_EQ(ler(destino()), QByteArray("anterior"));
        // After a failed publication the caller may keep the file.
        a.manter();
    }
    // Two files remain: the untouched target and the temporary file kept by manter.
    EXPECT_EQ(conteudo(pasta_.path()).size(), 2);
    ArquivoProvisorio b(destino());
    ASSERT_TRUE(b.gravar("substituto"));
    // publicar(true) replaces the existing target with the new content.
    ASSERT_TRUE(b.publicar(true));
    EXPECT_EQ(ler(destino()), QByteArray("substituto"));
}

TEST_F(ArquivoProvisorioTest, PastaInexistente) {
    ArquivoProvisorio a(QDir(pasta_.path()).filePath(QStringLiteral("nao/existe/X.REM")));
    // In a folder that does not exist, gravar already fails, before any publication is tried.
    const Resultado<> r = a.gravar("x");
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.mensagem().startsWith(QStringLiteral("Não foi possível criar o arquivo")));
}

}  // namespace
