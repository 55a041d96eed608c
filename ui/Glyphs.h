// The 16 x 16 pictures of the glyph buttons, drawn in code. Images rather than pixmaps,
// so that they can be drawn on another thread while the window is built.
#pragma once

#include <QImage>

namespace nazorio::glyphs {

QImage PageUnderMagnifier();  // プレビュー
QImage Printer();             // 印刷
QImage SpannerOverDevice();   // 印刷設定
QImage LettersABC();          // ﾌｫﾝﾄ設定

}  // namespace nazorio::glyphs
