// The word-list file on disk: read whole, or written so that the old file survives
// any failure. Failures throw UserError with the texts the user sees.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/WordListText.h"

namespace nazorio {

// The file's bytes, at most maxBytes + 1 of them (one more than allowed tells the
// caller the file is too big without reading all of it).
// "ファイル "<full path>" は開けません。<cause>" when the file cannot be opened or read.
QByteArray ReadWordListFile(const QString& path, qint64 maxBytes = static_cast<qint64>(text::WordFileLimitBytes));

// Writes through a temporary file in the same folder that replaces `path` only once
// every byte is written. "ファイル "<full path>" を作成できません。<cause>" when no file
// can be created there or the old one cannot be replaced; "ストリームへの書き込みエラー"
// when the bytes cannot all be written. Either way the old file is intact and no
// temporary file is left.
void WriteWordListFile(const QString& path, const QByteArray& bytes);

// The path as the messages show it: absolute, with the system's separators.
QString FullPath(const QString& path);

}  // namespace nazorio
