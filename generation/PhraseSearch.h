// Internal to generation: the search for a layout of the words whose uncovered cells,
// read in the phrase's order, spell the answer phrase. The count of uncovered cells is
// the grid's cells less the union of the words' cells, so the search steers how much
// the words overlap.
#pragma once

#include <cstdint>
#include <vector>

#include "generation/RandomSource.h"
#include "generation/Worksheet.h"

namespace nazorio::phrase {

// A character as a small number from 1 (detail::CharIds); 0 stands for no character.
using Id = std::uint16_t;

struct Word {
    std::vector<Id> letters;  // one per cell, at least one
    unsigned ways = 0;        // bit d set: the word may lie in HideDirection d (and fits that way)
};

struct Problem {
    int rows = 0;                  // 1..GridMaxCells
    int cols = 0;                  // 1..GridMaxCells
    std::vector<Word> words;       // in ShuffledWords order, each with at least one way
    std::vector<Id> phrase;        // one per cell
    PhraseOrder order = PhraseOrder::Rows;
    DirectionSet readWays;         // the ways a word is read (one-cell words: any)
};

struct Place {
    int dir = -1;  // HideDirection; -1: not placed
    int row = 0;   // start cell, 0-based
    int col = 0;
};

struct Outcome {
    bool found = false;
    int attempts = 0;           // begun
    bool complete = false;      // some attempt placed every word
    bool exact = false;         // some attempt met the count (and a second reading stopped it)
    int leftover = 0;           // not found, complete: cells left minus the phrase's, closest to 0
    std::vector<Place> places;  // per word: the layout found, else the closest complete one, else the last state
};

// The most cells the words can share: per character, its count in the words less the
// fewest cells it can take (no fewer than its most in one word, nor, unless two words
// can share it along one line, than its count over the ways a cell can be crossed).
struct Overlaps {
    std::vector<int> fewestCells;  // per Id
    int most = 0;                  // the sum over the characters of count - fewestCells
};
Overlaps MostOverlap(const Problem& problem);

// The leftover no layout can avoid: positive when even words that share no cell leave
// more cells than the phrase has, negative when even the most overlap the words'
// characters allow leaves fewer; 0 when the count may be met.
int LeftoverBound(const Problem& problem);

// Up to `attemptLimit` attempts, each from an empty grid: the words are placed where
// they fit (a word that fits nowhere takes a place and pushes out the words in its way),
// steered toward the overlap the count needs, then moved one at a time until the count
// is met and no word can be read anywhere but where a word of its characters lies
// (inside a longer word is allowed: the list itself makes that).
Outcome Search(const Problem& problem, int attemptLimit, RandomSource& random);

// Cell (row, col) of the layout's uncovered cells in the phrase's order, as indexes
// row * cols + col; the phrase's k-th character goes into the k-th.
std::vector<int> UncoveredInOrder(const Problem& problem, const std::vector<Place>& places);

}  // namespace nazorio::phrase
