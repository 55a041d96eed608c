// The file helpers of Files.h for paths and bytes in Qt's types.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include "tests/support/Files.h"

namespace nazorio::testing {

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    return WriteFile(QFile::encodeName(path).toStdString(),
                     std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

inline QByteArray ReadFile(const QString& path) {
    return QByteArray::fromStdString(ReadFile(QFile::encodeName(path).toStdString()));
}

// A scratch folder's paths as Qt takes them.
inline QString QtPath(const ScratchFolder& folder, const QString& name = {}) {
    return QString::fromStdString(name.isEmpty() ? folder.Path() : folder.Path(name.toStdString()));
}

}  // namespace nazorio::testing
