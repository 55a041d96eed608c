// The puzzle as nazorio-cli prints it and the page receives it (puzzle.schema.json
// describes the text).
#pragma once

#include <string>
#include <vector>

#include "generation/Puzzle.h"

namespace nazorio {

// The puzzle, made with a grid of `kind`, as one JSON object: grid, answers (the placed
// words, in ShuffledWords order), extraReadings (second readings left in the grid), each
// place with its byte columns and its first and last cells ([row, col], from 0, in the
// order the word reads), words (in memo order),
// with a kanji grade (1..6) laterKanji (the words' kanji beyond it, FindLaterKanji),
// warning (text or null), attempts; with a phrase, phrase and phraseOrder ("rows" or
// "columns"). Ends with a line end.
std::string PuzzleJson(const Puzzle& puzzle, KindOfCharacter kind, int kanjiGrade = 0);

// A class set as one JSON array of those objects, each two spaces further in.
std::string PuzzleSetJson(const std::vector<Puzzle>& puzzles, KindOfCharacter kind, int kanjiGrade = 0);

// For the window and the page: "3年までに習わない漢字: 潟（4年）、鬱（表にない）" for the
// words' kanji beyond `kanjiGrade`; empty without a grade or without such kanji.
std::string LaterKanjiMessage(const std::vector<SjisText>& words, int kanjiGrade);

}  // namespace nazorio
