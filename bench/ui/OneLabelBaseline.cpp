// The least a Japanese Qt Widgets program costs to start on this machine: Qt's Japanese
// texts loaded, one label of Japanese text in the face the window's controls show
// (IPAPGothic, 12 pixels, named directly, fully hinted), ended after its first frame
// exactly as `nazorio --quit-after-first-paint` ends. Timed by startup.sh beside nazorio.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

namespace {

class EndAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] {
                QGuiApplication::sync();
                std::fflush(nullptr);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTranslator qtJapanese;
    if (qtJapanese.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtJapanese);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferFullHinting);  // as the window's controls
    QLabel label(QStringLiteral("下のわくの中にあることばを見つけて、線でかこみましょう。"));
    label.setFont(font);
    label.resize(675, 495);
    EndAfterFirstPaint ender;
    label.installEventFilter(&ender);
    label.show();
    return QApplication::exec();
}
