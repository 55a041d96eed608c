// What the first frame's first large fill pays for starting Qt's fill threads: prints the
// microseconds of one fill of 104 lines (as the memo's vertical scroll bar makes) while
// the global thread pool has no threads yet, then of the same fill once they run. A
// small fill before both sets the raster engine up, so that only the threads differ.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <chrono>
#include <cstdio>

namespace {

double FillMicroseconds(QImage& image) {
    const auto start = std::chrono::steady_clock::now();
    QPainter(&image).fillRect(image.rect(), QLinearGradient(0, 0, image.width(), 0));
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QImage small(16, 16, QImage::Format_ARGB32_Premultiplied);
    (void)FillMicroseconds(small);
    QImage bar(16, 104, QImage::Format_ARGB32_Premultiplied);
    const double cold = FillMicroseconds(bar);
    const double warm = FillMicroseconds(bar);
    std::printf("first large fill %.0f us, next %.0f us\n", cold, warm);
    return 0;
}
