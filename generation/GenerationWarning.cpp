/*
 * Turns a warning into the Japanese sentence for its kind, putting in the word, converted from
 * code page 932 to UTF-8, or the number of cells where the sentence needs one.
 */
#include "generation/GenerationWarning.h"

#include <stdexcept>
#include <string>

#include "platform/Cp932.h"

namespace nazorio {

std::string WarningText(const GenerationWarning& warning) {
    switch (warning.kind) {
    case WarningKind::GridTooSmall: return "マスの数の設定を変更しなければ不可能です。";
    case WarningKind::CheckYoko: return "隠す方向の「横」にチェックを入れて下さい。";
    case WarningKind::CheckTate: return "隠す方向の「縦」にチェックを入れて下さい。";
    case WarningKind::CheckOne: return "隠す方向の指定を１つはして下さい。";
    case WarningKind::AttemptLimit:
        return "1000回試行しましたが、適切な組み合わせが見つかりませんでした。\r\n\r\nマスの数の設定を変更するか、再試行して下さい。";
    case WarningKind::NotLatin:
        return "「" + text::Cp932ToUtf8(warning.word) + "」は英語のマスには隠せません。英字だけの言葉にするか、文字の種類を変更して下さい。";
    case WarningKind::BrokenWord:
        return "「" + text::Cp932ToUtf8(warning.word) + "」にはマスに入れられない文字があります。言葉を直して下さい。";
    case WarningKind::PhraseCells:
        if (warning.leftover > 0) {
            return "答えの言葉より、のこるマスが" + std::to_string(warning.leftover) +
                   "こ多くなります。マスを減らすか、言葉を増やしてください。";
        }
        // The sign is turned for display: a leftover of -3 reads as 3 cells too few.
        return "答えの言葉より、のこるマスが" + std::to_string(-warning.leftover) +
               "こ少なくなります。マスを増やすか、言葉を減らしてください。";
    }
    // Reached only by a value that is none of the enumerators, since each of them returns above.
    throw std::invalid_argument("WarningText: no such warning kind");
}

}  // namespace nazorio
