// Start-up work done ahead of the window's first frame: the font database, the buttons'
// pictures, the image plug-ins and the raster engine's fill threads on the other core,
// and the accessibility question on this one, all while the window's controls are built.
#pragma once

#include <QIcon>
#include <QImage>
#include <QStyle>
#include <future>

namespace nazorio {

// The pictures on the window's buttons.
struct ButtonPictures {
    QIcon close;
    QImage maintenance, font, preview, print;
};

// Starts the warm-up; call on the GUI thread before the controls are built. `style` (the
// window's) must outlive the returned future. An invalid future: no thread to spare.
std::future<ButtonPictures> StartWarmUp(const QStyle& style);

// The pictures the warm-up drew, or drawn here when it could not run or the platform
// made no pixmaps off the GUI thread.
ButtonPictures TakeButtonPictures(std::future<ButtonPictures>& warmUp, const QStyle& style);

}  // namespace nazorio
