/*
 * Writes bytes under a hidden temporary name beside the final file, pushes them to the device, and
 * later renames that file to its final name. gravar must run before publicar, because publicar
 * renames whatever name temporario_ holds. The destructor deletes the temporary file unless
 * publicar succeeded or manter was called.
 */
#include "data/ArquivoProvisorio.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// True when the platform's flush of the descriptor to the device succeeds: _commit on Windows,
// fsync elsewhere.
bool sincroniza(int descritor) {
#ifdef Q_OS_WIN
    return _commit(descritor) == 0;
#else
    return ::fsync(descritor) == 0;
#endif
}

// The new name reaches the disk too, not only the data.
void sincronizaPasta(const QString& pasta) {
#ifndef Q_OS_WIN
    // If the folder cannot be opened, the sync is skipped without an error; the rename has already
    // happened, so publicar still succeeds.
    const int d = ::open(QFile::encodeName(pasta).constData(), O_RDONLY);
    if (d < 0) return;
    ::fsync(d);
    ::close(d);
#else
    Q_UNUSED(pasta);
#endif
}

}  // namespace

ArquivoProvisorio::ArquivoProvisorio(QString destino) : destino_(std::move(destino)) {}

ArquivoProvisorio::~ArquivoProvisorio() {
    if (!temporario_.isEmpty() && !publicado_ && !manter_) QFile::remove(temporario_);
}

Resultado<> ArquivoProvisorio::gravar(const QByteArray& conteudo) {
    const QFileInfo final(destino_);
    // For "remessa.txt" the template is ".remessa.txt.XXXXXX", with the X's replaced by random
    // characters. Keeping the file in the destination's folder lets the later rename stay within
    // one file system.
    QTemporaryFile arquivo(final.dir().filePath(QLatin1Char('.') + final.fileName() + QStringLiteral(".XXXXXX")));
    // Without this, QTemporaryFile would delete the file when `arquivo` leaves scope at the end of
    // gravar, before publicar could rename it.
    arquivo.setAutoRemove(false);
    if (!arquivo.open())
        return Falha{QStringLiteral("Não foi possível criar o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(destino_), arquivo.errorString())};
    // The name is recorded before writing, so a failed write still leaves the destructor a file to
    // remove.
    temporario_ = arquivo.fileName();
    // A temporary file is private to its owner; the file it becomes is read
    // by whoever sends it.
    arquivo.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    // flush comes before sincroniza because the sync only reaches bytes already handed to the
    // descriptor.
    if (arquivo.write(conteudo) != conteudo.size() || !arquivo.flush() || !sincroniza(arquivo.handle()))
        return Falha{QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(destino_), arquivo.errorString())};
    arquivo.close();
    return {};
}

Resultado<> ArquivoProvisorio::publicar(bool substituir) {
    if (!substituir && QFileInfo::exists(destino_))
        return Falha{QStringLiteral("Já existe o arquivo %1.").arg(QDir::toNativeSeparators(destino_))};
    std::error_code erro;
    // std::filesystem::rename replaces an existing target, so only the check above keeps an
    // existing file when `substituir` is false.
    std::filesystem::rename(std::filesystem::path(temporario_.toStdU16String()),
                            std::filesystem::path(destino_.toStdU16String()), erro);
    if (erro)
        return Falha{QStringLiteral("Não foi possível dar ao arquivo o nome %1: %2")
                         .arg(QDir::toNativeSeparators(destino_), QString::fromLocal8Bit(erro.message()))};
    publicado_ = true;
    sincronizaPasta(QFileInfo(destino_).absolutePath());
    return {};
}
