/*
 * Turns the embedded word list into one lookup table per kind of character, all at compile time,
 * so a malformed or oversized list stops the build. ForEachWord splits the bytes, WellFormed
 * checks them, and MakeTable numbers the characters of the words that concern a kind, then groups
 * and indexes those words for the scan and the veto of RudeWordRepair. At run time RudeWordTableOf
 * just picks a finished table, while RudeWords gives the plain list.
 */
#include "generation/RudeWords.h"

namespace nazorio {
namespace {

#include "RudeWordsData.inc"

constexpr std::string_view kBytes{kRudeWordBytes, sizeof(kRudeWordBytes) - 1};

constexpr bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
constexpr unsigned char At(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Calls f(word) for each listed word.
template <typename F>
constexpr void ForEachWord(F f) {
    // A word is handed over when its newline is reached, so bytes after the last newline would not
    // be visited.
    std::size_t from = 0;
    for (std::size_t i = 0; i < kBytes.size(); ++i) {
        if (kBytes[i] == '\n') {
            f(kBytes.substr(from, i - from));
            from = i + 1;
        }
    }
}

// Lower-case Latin letters, or whole two-byte characters: what RudeWords.cmake lets through.
constexpr bool WellFormed() {
    bool ok = true;
    ForEachWord([&](std::string_view w) {
        const bool latin = At(w, 0) < 0x80;
        for (std::size_t i = 0; i < w.size(); ++i) {
            if (latin) {
                ok = ok && At(w, i) >= 'a' && At(w, i) <= 'z';
            } else {
                // The length test comes first, so a lead byte at the end of a word fails instead
                // of reading past it; the extra ++i steps over the second byte.
                ok = ok && i + 1 < w.size() && IsLeadByte(At(w, i)) && At(w, i + 1) >= 0x40 && At(w, i + 1) != 0x7F;
                ++i;
            }
        }
        // MakeTable reads the second letter of each word without a test, so one-letter words must
        // be refused here.
        ok = ok && w.size() >= (latin ? 2u : 4u);
    });
    return ok;
}
static_assert(WellFormed(), "rude-words.txt: every word is Latin letters or two-byte characters, two at least");

constexpr bool IsHiragana(std::uint16_t c) { return c >= 0x829F && c <= 0x82F1; }
constexpr bool IsKatakana(std::uint16_t c) { return (c >= 0x8340 && c <= 0x8396) || c == 0x815B; }
constexpr bool IsKanji(std::uint16_t c) { return c >= 0x889F; }

// Latin words go into both Latin tables and no other. A two-byte word goes into the table of each
// kind it has at least one character of, so one mixing kanji and hiragana is in both. The
// comparison needs the two Latin kinds to come first in the enum.
constexpr bool ConcernsKind(std::string_view w, KindOfCharacter kind) {
    const bool latin = At(w, 0) < 0x80;
    if (kind == UpperAlphabet || kind == LowerAlphabet || latin) return latin == (kind <= LowerAlphabet);
    for (std::size_t i = 0; i + 1 < w.size(); i += 2) {
        const auto c = static_cast<std::uint16_t>(At(w, i) << 8 | At(w, i + 1));
        if (kind == Hiragana ? IsHiragana(c) : kind == Katakana ? IsKatakana(c) : IsKanji(c)) return true;
    }
    return false;
}

constexpr detail::RudeWordTable MakeTable(KindOfCharacter kind) {
    using Table = detail::RudeWordTable;
    Table t;
    const int width = CellBytes(kind);
    // The kind's words as character numbers, in the list's order.
    std::array<std::uint8_t, Table::kMaxLetters> letters{};
    std::array<int, Table::kMaxWords + 1> begin{};
    int words = 0, used = 0;
    // Returns the number a code already has, or gives it the next free one, so equal characters
    // share a number across words.
    const auto number = [&](std::uint16_t code, std::uint16_t other) {
        for (int i = 0; i < t.charCount; ++i) {
            if (t.codes[static_cast<std::size_t>(i)] == code) return static_cast<std::uint8_t>(i);
        }
        if (t.charCount == Table::kMaxChars) throw "rude-words.txt: too many characters for one kind";
        t.codes[static_cast<std::size_t>(t.charCount)] = code;
        t.otherCase[static_cast<std::size_t>(t.charCount)] = other;
        return static_cast<std::uint8_t>(t.charCount++);
    };
    ForEachWord([&](std::string_view w) {
        if (!ConcernsKind(w, kind)) return;
        // Reached during constant evaluation, the throw fails the build before an array can
        // overflow.
        if (words == Table::kMaxWords || used + static_cast<int>(w.size()) > Table::kMaxLetters) {
            throw "rude-words.txt: too many words for one kind";
        }
        for (std::size_t i = 0; i < w.size(); i += static_cast<std::size_t>(width)) {
            const std::uint16_t lower = width == 1 ? At(w, i) : static_cast<std::uint16_t>(At(w, i) << 8 | At(w, i + 1));
            // For width 1, 'c' (0x63) gives 'C' (0x43). A two-byte code is its own other case,
            // which RudeWordRepair takes as having none.
            const auto upper = static_cast<std::uint16_t>(width == 1 ? lower - 'a' + 'A' : lower);
            letters[static_cast<std::size_t>(used++)] = kind == UpperAlphabet ? number(upper, lower) : number(lower, upper);
        }
        begin[static_cast<std::size_t>(++words)] = used;
    });
    // Grouped by first character, in order of first use.
    for (int w = 0; w < words; ++w) {
        const std::uint8_t first = letters[static_cast<std::size_t>(begin[static_cast<std::size_t>(w)])];
        bool seen = false;
        for (int f = 0; f < t.firstCount; ++f) seen = seen || t.firstChar[static_cast<std::size_t>(f)] == first;
        if (!seen) t.firstChar[static_cast<std::size_t>(t.firstCount++)] = first;
    }
    // Copies the words group by group, so table word numbers differ from list order. With ab, cd,
    // ae the order becomes ab, ae, cd: wordBegin is 0, 2, 4, 6, firstWords 0, 2, 3, and followers
    // b, e, d with followerBegin 0, 2, 3.
    int at = 0, follower = 0;
    for (int f = 0; f < t.firstCount; ++f) {
        const std::uint8_t first = t.firstChar[static_cast<std::size_t>(f)];
        t.firstWords[static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(t.wordCount);
        t.followerBegin[static_cast<std::size_t>(f)] = static_cast<std::uint16_t>(follower);
        for (int w = 0; w < words; ++w) {
            const int from = begin[static_cast<std::size_t>(w)], to = begin[static_cast<std::size_t>(w) + 1];
            if (letters[static_cast<std::size_t>(from)] != first) continue;
            t.wordBegin[static_cast<std::size_t>(t.wordCount++)] = static_cast<std::uint16_t>(at);
            for (int k = from; k < to; ++k) t.letters[static_cast<std::size_t>(at++)] = letters[static_cast<std::size_t>(k)];
            const std::uint8_t second = letters[static_cast<std::size_t>(from) + 1];
            bool known = false;
            for (int j = t.followerBegin[static_cast<std::size_t>(f)]; j < follower; ++j) known = known || t.followers[static_cast<std::size_t>(j)] == second;
            if (!known) t.followers[static_cast<std::size_t>(follower++)] = second;
        }
    }
    // The closing entries let readers take the end of the last word or group from index + 1, as
    // for the others.
    t.wordBegin[static_cast<std::size_t>(t.wordCount)] = static_cast<std::uint16_t>(at);
    t.firstWords[static_cast<std::size_t>(t.firstCount)] = static_cast<std::uint8_t>(t.wordCount);
    t.followerBegin[static_cast<std::size_t>(t.firstCount)] = static_cast<std::uint16_t>(follower);
    int third = 0;
    for (int f = 0; f < t.firstCount; ++f) {
        t.thirdBegin[static_cast<std::size_t>(f)] = static_cast<std::uint16_t>(third);
        // A group with a two-letter word gets no thirds. Scan reads the empty range as a sign to
        // filter on the second character alone; a third-letter filter would lose the short word.
        // Without such a word, each has a letter at + 2.
        bool pair = false;
        for (int w = t.firstWords[static_cast<std::size_t>(f)]; w < t.firstWords[static_cast<std::size_t>(f) + 1]; ++w) {
            pair = pair || t.wordBegin[static_cast<std::size_t>(w) + 1] - t.wordBegin[static_cast<std::size_t>(w)] == 2;
        }
        for (int w = t.firstWords[static_cast<std::size_t>(f)]; w < t.firstWords[static_cast<std::size_t>(f) + 1] && !pair; ++w) {
            const std::uint8_t ch = t.letters[static_cast<std::size_t>(t.wordBegin[static_cast<std::size_t>(w)]) + 2];
            bool known = false;
            for (int j = t.thirdBegin[static_cast<std::size_t>(f)]; j < third; ++j) known = known || t.thirds[static_cast<std::size_t>(j)] == ch;
            if (!known) t.thirds[static_cast<std::size_t>(third++)] = ch;
        }
    }
    t.thirdBegin[static_cast<std::size_t>(t.firstCount)] = static_cast<std::uint16_t>(third);
    int occurrence = 0, second = 0;
    for (int ch = 0; ch < t.charCount; ++ch) {
        t.occurrenceBegin[static_cast<std::size_t>(ch)] = static_cast<std::uint16_t>(occurrence);
        t.secondBegin[static_cast<std::size_t>(ch)] = static_cast<std::uint8_t>(second);
        for (int w = 0; w < t.wordCount; ++w) {
            const int from = t.wordBegin[static_cast<std::size_t>(w)], to = t.wordBegin[static_cast<std::size_t>(w) + 1];
            // The last letter is left out because Veto looks up the character before a cell and
            // tests the cell as the next letter. In aba, a is recorded at 0 but not at 2.
            for (int k = from; k + 1 < to; ++k) {
                if (t.letters[static_cast<std::size_t>(k)] == ch) {
                    t.occurrences[static_cast<std::size_t>(occurrence++)] = {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(k - from)};
                }
            }
            // Veto uses these for a cell that would be a word's first letter, where the known
            // neighbour is the second.
            if (t.letters[static_cast<std::size_t>(from) + 1] == ch) t.seconds[static_cast<std::size_t>(second++)] = static_cast<std::uint8_t>(w);
        }
    }
    t.occurrenceBegin[static_cast<std::size_t>(t.charCount)] = static_cast<std::uint16_t>(occurrence);
    t.secondBegin[static_cast<std::size_t>(t.charCount)] = static_cast<std::uint8_t>(second);
    return t;
}

// RudeWordTableOf indexes by the enum's value, so this order must stay that of KindOfCharacter.
constexpr std::array<detail::RudeWordTable, 5> kTables{MakeTable(UpperAlphabet), MakeTable(LowerAlphabet),
                                                       MakeTable(Hiragana), MakeTable(Katakana), MakeTable(KyoikuKanji)};

}  // namespace

// The views point into the static list and stay valid for the whole run.
std::vector<std::string_view> RudeWords() {
    std::vector<std::string_view> words;
    ForEachWord([&](std::string_view w) { words.push_back(w); });
    return words;
}

const detail::RudeWordTable& detail::RudeWordTableOf(KindOfCharacter kind) {
    return kTables[static_cast<std::size_t>(kind)];
}

}  // namespace nazorio
