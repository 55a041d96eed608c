/*
 * Converts between readable rows of text and the byte rows of a grid, and builds worksheet
 * settings from the same kind of UTF-8 words. Both directions rely on the caller giving the cell
 * width in bytes, because the byte rows carry no separators.
 */
#include "tests/support/GridText.h"

#include <sstream>

#include "platform/Cp932.h"

namespace nazorio::testing {

std::vector<SjisText> GridFromText(const std::vector<std::string>& rows, int cellBytes) {
    std::vector<SjisText> out;
    for (const auto& row : rows) {
        std::istringstream cells(row);
        SjisText bytes;
        for (std::string cell; cells >> cell;) {
            // An empty cell fills its whole width: at 2 bytes per cell "A * B" written in
            // double-byte letters gives 6 bytes, with the empty cell at bytes 2 and 3. The width
            // of other cells is not checked.
            bytes += cell == "*" ? SjisText(static_cast<std::size_t>(cellBytes), EmptyCell) : Sjis(cell);
        }
        out.push_back(bytes);
    }
    return out;
}

std::vector<std::string> GridToText(const std::vector<SjisText>& rows, int cellBytes) {
    std::vector<std::string> out;
    for (const auto& row : rows) {
        std::string line;
        // Only whole cells are read: a 5-byte row at 2 bytes per cell gives the cells at 0 and 2
        // and drops the last byte. cellBytes has to be positive for the loop to advance.
        for (std::size_t i = 0; i + static_cast<std::size_t>(cellBytes) <= row.size(); i += static_cast<std::size_t>(cellBytes)) {
            const std::string_view cell = std::string_view(row).substr(i, static_cast<std::size_t>(cellBytes));
            if (!line.empty()) line += ' ';
            line += cell[0] == EmptyCell ? std::string("*") : text::Cp932ToUtf8(cell);
        }
        out.push_back(line);
    }
    return out;
}

WorksheetSettings FixtureSettings(int cols, int rows, KindOfCharacter kind, const std::vector<std::string>& utf8Words,
                                  DirectionSet directions) {
    WorksheetSettings s;
    s.YokoMasu = cols;
    s.TateMasu = rows;
    s.KindOfCharacter = kind;
    s.AllowedDirections = directions;
    for (const auto& w : utf8Words) s.WordMemoLines.push_back(Sjis(w));
    return s;
}

}  // namespace nazorio::testing
