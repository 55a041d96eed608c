// The filling step: a random filler in every empty cell, then new draws for the
// fillers that let a word be read again where its answer record does not put it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "generation/Generation.h"
#include "generation/RandomSource.h"
#include "generation/WordCells.h"
#include "generation/Worksheet.h"

namespace nazorio {

struct FillRequest {
    KindOfCharacter kind = UpperAlphabet;
    DirectionSet directions;  // the ways a word may be read; one-cell words are read in any
    const std::vector<WordCellsResult>* words = nullptr;  // ShuffledWords as cells, every one placed
    const std::vector<AnswerRecord>* answers = nullptr;   // their records, at least as many
    // The characters fillers are drawn from, the kind's cell bytes each; empty: the
    // kind's own set (FillerSet). The repair draws from the same characters.
    std::string_view fillers;
};

// `rows` hold the placed words; bit c of emptyCells[r] is set when cell c+1 of row r is
// empty. Each empty cell gets one draw, rows from the top and cells from the left; then,
// only where that lets a word be read at a place no record of it names using a filler
// cell, such fillers are drawn again from the same set (never a word's cell) until none
// is left or no filler can avoid one. Then a filler that spells a listed rude word
// (RudeWords.h) across, down or along either downward diagonal is drawn again from the
// same set, among the characters that spell none and make no reading. A grid that needs
// no second draw is the grid of the first draws. Returns the readings that remain (see
// Puzzle::ExtraReadings).
std::vector<ExtraReading> FillGrid(std::vector<SjisText>& rows, const std::vector<std::uint64_t>& emptyCells,
                                   const FillRequest& request, RandomSource& random);

}  // namespace nazorio
