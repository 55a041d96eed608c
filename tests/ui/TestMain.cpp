// GoogleTest entry with the QApplication every widget test needs, set up as the program sets it up.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/Application.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    nazorio::SetUpApplication();  // as the program does: names, icon, Japanese dialogs
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
