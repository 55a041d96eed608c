// Internal to the filling step: the readings finder. Where the filled grid can be read
// as one of its words at a place that no record of that word names.
#pragma once

#include <vector>

#include "generation/FillingGrid.h"

namespace nazorio::filling {

// The readings of the grid at places no record names: those using a filler cell into
// `withFiller`, the others (word cells only) into `wordCellsOnly` when given. Words in
// order, then directions, start rows and columns.
void FindReadings(const FillingGrid& grid, std::vector<Reading>& withFiller, std::vector<Reading>* wordCellsOnly);

// Whether the grid still spells the reading's word there.
bool StillReads(const FillingGrid& grid, const Reading& reading);

}  // namespace nazorio::filling
