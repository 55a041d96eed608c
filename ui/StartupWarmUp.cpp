#include "ui/StartupWarmUp.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <system_error>

#include "BuildInfo.h"
#include "ui/Application.h"
#include "ui/Glyphs.h"

namespace nazorio {
namespace {

// The close button's picture comes from the style: it looks "window-close" up in the
// desktop's icon theme, and reading the theme's index costs about as much as building
// every other control; where the theme has no such icon, the style decodes pictures of
// its own in three sizes up to 128 pixels, whose memory is the largest part of the
// controls' page faults. The glyphs are drawn as images, which any thread may draw.
ButtonPictures DrawPictures(const QStyle& style) {
    ButtonPictures pictures;
    pictures.close = style.standardIcon(QStyle::SP_DialogCloseButton);
    pictures.maintenance = glyphs::SpannerOverDevice();
    pictures.font = glyphs::LettersABC();
    pictures.preview = glyphs::PageUnderMagnifier();
    pictures.print = glyphs::Printer();
    return pictures;
}

// Qt's raster engine shares a fill of about a hundred lines or more among the threads of
// the global thread pool, which start at the first such fill. In the first frame twenty
// such fills paint the memo's vertical scroll bar, and the first of them would wait for
// two threads to start. A fill like those (a horizontal gradient: a vertical one is
// filled on the calling thread) starts them here instead, while the window is built.
void StartFillThreads() {
    constexpr int kLines = 128;
    QImage strip(1, kLines, QImage::Format_ARGB32_Premultiplied);
    QPainter(&strip).fillRect(strip.rect(), QLinearGradient(0, 0, 1, 0));
}

// The font database (shared by all threads, behind one lock) is filled first, while the
// GUI thread waits for the accessibility answer. Then the buttons' pictures; a theme icon
// that the window shows later reads its file with a reader that names no format, which
// loads every image-format plug-in (and libjpeg) to ask each of them: loaded here too.
// Last the fill threads. Nothing else touches icon themes or the glyphs until the window
// takes the pictures, at the end of its construction.
std::future<ButtonPictures> ReadAhead(const QStyle& style) {
    try {
        return std::async(std::launch::async, [&style] {
            (void)QFontDatabase::families();
            ButtonPictures pictures = DrawPictures(style);
            (void)QImageReader(ProgramIconResource(kWindowIconSizes.front())).canRead();
            StartFillThreads();
            return pictures;
        });
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

std::future<ButtonPictures> StartWarmUp(const QStyle& style) {
    std::future<ButtonPictures> readAhead = ReadAhead(style);
    // Whether assistive technology listens: the first control to change would ask, and
    // where no session bus runs, the answer waits about 10 ms for D-Bus to give up. Asked
    // here, that wait goes by while the other core fills the font database.
    (void)QAccessible::isActive();
    return readAhead;
}

ButtonPictures TakeButtonPictures(std::future<ButtonPictures>& warmUp, const QStyle& style) {
    ButtonPictures pictures = warmUp.valid() ? warmUp.get() : DrawPictures(style);
    // A platform that makes no pixmaps off the GUI thread leaves the style's pictures
    // empty: ask the style again here.
    if (pictures.close.pixmap(16).isNull()) pictures.close = style.standardIcon(QStyle::SP_DialogCloseButton);
    return pictures;
}

}  // namespace nazorio
