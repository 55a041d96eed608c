#include "ui/WordListFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/ErrorReport.h"

namespace nazorio {
namespace {

[[noreturn]] void ThrowCannotOpen(const QString& path, const QString& cause) {
    throw UserError(QStringLiteral("ファイル \"%1\" は開けません。%2").arg(FullPath(path), cause).toStdString());
}

[[noreturn]] void ThrowCannotCreate(const QString& path, const QString& cause) {
    throw UserError(QStringLiteral("ファイル \"%1\" を作成できません。%2").arg(FullPath(path), cause).toStdString());
}

[[noreturn]] void ThrowWriteError() { throw UserError("ストリームへの書き込みエラー"); }

}  // namespace

QString FullPath(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QByteArray ReadWordListFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) ThrowCannotOpen(path, file.errorString());
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) ThrowCannotOpen(path, file.errorString());
    return bytes;
}

void WriteWordListFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a failed write is seen here: QSaveFile does not notice one
    // that only happens while its buffer is flushed on commit, and would replace the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ThrowCannotCreate(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();  // only removes the temporary file: writing was cancelled
        ThrowWriteError();
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError) ThrowWriteError();
        ThrowCannotCreate(path, file.errorString());
    }
}

}  // namespace nazorio
