// The least a Qt Widgets window costs to start on this machine: one label with Japanese
// text in the window's face, ended after its first frame exactly as
// `nazorio --quit-after-first-paint` ends. Timed by startup.sh beside nazorio.
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QTimer>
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
    QFont::insertSubstitutions(QString::fromUtf8("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic")});
    QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    QLabel label(QStringLiteral("下のわくの中にあることばを見つけて、線でかこみましょう。"));
    label.setFont(font);
    label.resize(675, 495);
    EndAfterFirstPaint ender;
    label.installEventFilter(&ender);
    label.show();
    return QApplication::exec();
}
