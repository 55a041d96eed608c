#include "ui/Application.h"

#include <QApplication>
#include <QEvent>
#include <QImageReader>
#include <QLibraryInfo>
#include <QPixmap>
#include <QTimer>
#include <QTranslator>
#include <memory>

#include "output/Fonts.h"

namespace nazorio {

QString ProgramIconResource(int size) { return QStringLiteral(":/icons/%1x%1/nazorio.png").arg(size); }

QIcon ProgramIcon() {
    // The sizes a title bar or task switcher draws: the window sends every size to the
    // display at its start. The desktop entry's theme icon serves the larger pictures.
    // Read as PNG by name: a reader left to find the format itself (as QIcon::addFile
    // does) first loads every image-format plug-in, and libjpeg, to ask each of them.
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        QImageReader reader(ProgramIconResource(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

bool InstallQtJapanese() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // Owned by the application from here on, which outlives every dialog.
    translator->setParent(QCoreApplication::instance());
    return QCoreApplication::installTranslator(translator.release());
}

void SetUpNamesAndTexts() {
    QApplication::setApplicationName(QStringLiteral("nazorio"));
    QApplication::setApplicationDisplayName(QStringLiteral("ナゾリオ"));
    QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    InstallQtJapanese();
    InstallFontSubstitutions();
}

void SetUpApplication() {
    SetUpNamesAndTexts();
    QApplication::setWindowIcon(ProgramIcon());
}

namespace {

class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Queued, so the frame is painted and handed to the display first.
            QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(ProgramIcon()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

}  // namespace

void SetProgramIconAfterFirstPaint(QWidget& window) { new IconAfterFirstPaint(window); }  // owned by the window

}  // namespace nazorio
