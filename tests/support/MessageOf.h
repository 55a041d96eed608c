// What an exception says, for tests that compare the text a user would be shown.
#pragma once

#include <QString>

#include "tests/support/QStringPrinter.h"

namespace nazorio::testing {

// The text (UTF-8) of the exception of type E that `action` throws; "<no error>" when it
// throws none. Any other exception passes through and fails the test.
template <class E, class F>
QString MessageOf(F&& action) {
    try {
        action();
    } catch (const E& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("<no error>");
}

}  // namespace nazorio::testing
