// Puzzle generation: the word lists from the memo lines, the shuffle, up to 1000
// attempts at hiding every word, and the filling of the remaining cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "RandomSource.h"
#include "Worksheet.h"

namespace nazorio {

// Where a warning goes; the window shows it in a modal box, tests record it.
class WarningSink {
public:
    virtual ~WarningSink() = default;
    virtual void ShowWarning(const std::string& utf8Text) = 0;
};

// A word that can be read where no answer record of it puts it. Words with the same
// cells are one word here: a reading where any of them stands is no extra reading, and
// a reading elsewhere is given once, under the first of them.
struct ExtraReading {
    int word = 0;        // index in ShuffledWords
    AnswerRecord place;  // start and end as in AnswerTable
    friend bool operator==(const ExtraReading&, const ExtraReading&) = default;
};

struct GenerationResult {
    bool completed = false;
    int attempts = 0;                    // attempts begun, 1..AttemptLimit
    int placedWords = 0;                 // ShuffledWords 0..placedWords-1 stand in MojiTable where their records say
    std::optional<std::string> warning;  // UTF-8, the text given to the sink
    // Completed puzzles only: the readings that remain after filling, in order of word,
    // then start row and column. None uses a filler cell unless no filler could avoid it;
    // readings made of word cells only (a word inside another) always stay.
    std::vector<ExtraReading> extraReadings;
};

constexpr int AttemptLimit = 1000;

// Each writes WordList, WordCount, ShuffledWords, MojiTable and AnswerTable of `sheet`.
// A warning goes to the sink once and ends generation, leaving the partial grid
// (empty cells as "*"). Settings outside 1..50 cells or a kind of the other driver
// throw std::invalid_argument.
GenerationResult MakeAlphabetTable(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                   WarningSink& sink);
GenerationResult Make2ByteMojiTable(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                    WarningSink& sink);
// Picks the driver by settings.KindOfCharacter.
GenerationResult GeneratePuzzle(Worksheet& sheet, const WorksheetSettings& settings, RandomSource& random,
                                WarningSink& sink);

}  // namespace nazorio
