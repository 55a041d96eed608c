/*
 * Moves the parts in and then counts words in parts_, since the argument is moved from by then; as
 * many placements as words, or none, passes.
 */
#include "generation/Puzzle.h"

#include <stdexcept>
#include <utility>

namespace nazorio {

Puzzle::Puzzle(Parts parts) : parts_(std::move(parts)) {
    const auto words = parts_.shuffledWords.size();
    if (parts_.placements.size() > words) throw std::invalid_argument("Puzzle: more placements than words");
    for (const ExtraReading& e : parts_.extraReadings) {
        if (e.word < 0 || static_cast<std::size_t>(e.word) >= words) {
            throw std::invalid_argument("Puzzle: an extra reading names no word");
        }
    }
}

}  // namespace nazorio
