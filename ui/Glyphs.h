// The 16 x 16 pictures of the glyph buttons, drawn in code.
#pragma once

#include <QIcon>

namespace nazorio::glyphs {

QIcon PageUnderMagnifier();  // プレビュー
QIcon Printer();             // 印刷
QIcon SpannerOverDevice();   // 印刷設定
QIcon LettersABC();          // ﾌｫﾝﾄ設定

}  // namespace nazorio::glyphs
