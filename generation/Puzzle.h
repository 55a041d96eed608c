// One generated puzzle as a value: made once by generation, then only read (by the
// window, the renderer, the command). It carries its own grid and answers; how the page
// looks is decided by the settings read when it is drawn.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "generation/GenerationWarning.h"
#include "generation/Worksheet.h"

namespace nazorio {

// A word that can be read where no answer record of it puts it. Words with the same
// cells are one word here: a reading where any of them stands is no extra reading, and
// a reading elsewhere is given once, under the first of them.
struct ExtraReading {
    int word = 0;        // index in ShuffledWords()
    AnswerRecord place;  // start and end as in Placements()
    friend bool operator==(const ExtraReading&, const ExtraReading&) = default;
};

class Puzzle {
public:
    struct Parts {
        std::vector<SjisText> words;          // the memo's non-empty lines, in memo order
        std::vector<SjisText> shuffledWords;  // the same words in the order they were placed
        std::vector<SjisText> rows;           // one string per grid row, top first; "*" where empty
        std::vector<AnswerRecord> placements;  // placements[i] for shuffledWords[i], placed words only
        std::optional<GenerationWarning> warning;  // generation stopped with it
        int attempts = 0;                      // attempts begun, 1..AttemptLimit
        std::vector<ExtraReading> extraReadings;
        SjisText phrase = {};  // the answer phrase as cells; empty: none
        PhraseOrder phraseOrder = PhraseOrder::Rows;
    };

    // Throws std::invalid_argument when there are more placements than words, or an
    // extra reading names no word.
    explicit Puzzle(Parts parts);

    const std::vector<SjisText>& Words() const { return parts_.words; }
    const std::vector<SjisText>& ShuffledWords() const { return parts_.shuffledWords; }
    const std::vector<SjisText>& Rows() const { return parts_.rows; }
    // One record per word placed, in ShuffledWords() order: every word of a completed
    // puzzle, the words of the last attempt of a stopped one.
    const std::vector<AnswerRecord>& Placements() const { return parts_.placements; }
    const std::optional<GenerationWarning>& Warning() const { return parts_.warning; }
    bool Completed() const { return !parts_.warning.has_value(); }
    int Attempts() const { return parts_.attempts; }
    // Completed puzzles only: the readings that remain after filling, in order of word,
    // then start row and column. None uses a filler cell unless no filler could avoid it;
    // readings made of word cells only (a word inside another) always stay.
    const std::vector<ExtraReading>& ExtraReadings() const { return parts_.extraReadings; }
    // The answer phrase asked for (empty: none). In a completed puzzle the cells that no
    // placement covers, read in PhraseOrder(), spell it.
    const SjisText& Phrase() const { return parts_.phrase; }
    nazorio::PhraseOrder PhraseOrder() const { return parts_.phraseOrder; }

private:
    Parts parts_;
};

}  // namespace nazorio
