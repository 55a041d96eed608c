// What a pupil's drag selects and which hidden word it finds: pure functions over cells
// ({row, col}, both from 0), for the play view and node's tests alike.

// The puzzle's three directions (down, diagonally down to the right, across), by the
// names its links use; a pupil may drag each of them either way.
export const STEPS = { tate: [1, 0], naname: [1, 1], yoko: [0, 1] };

// A place of the puzzle's JSON as the cells of its first and last character (its
// "first" and "last", [row, col] from 0).
export function placeCells(place) {
  return {
    start: { row: place.first[0], col: place.first[1] },
    end: { row: place.last[0], col: place.last[1] },
  };
}

// The cell a drag from `start` ends on when the pointer is over `over`: the nearest cell
// on one of the allowed directions (`dirs`, names of STEPS) from `start`, either way,
// kept inside a grid of rows x cols. With no allowed direction, the start itself.
export function snap(start, over, dirs, rows, cols) {
  const dr = over.row - start.row;
  const dc = over.col - start.col;
  let best = { row: start.row, col: start.col };
  let bestMiss = dr * dr + dc * dc;
  for (const name of dirs) {
    const step = STEPS[name];
    if (!step) continue;
    for (const sign of [1, -1]) {
      const sr = step[0] * sign;
      const sc = step[1] * sign;
      // The whole steps along the direction nearest the pointer, then no further than the grid's edge.
      let k = Math.max(0, Math.round((dr * sr + dc * sc) / (sr * sr + sc * sc)));
      k = Math.min(k, limit(start.row, sr, rows), limit(start.col, sc, cols));
      const mr = dr - k * sr;
      const mc = dc - k * sc;
      const miss = mr * mr + mc * mc;
      if (miss < bestMiss) { bestMiss = miss; best = { row: start.row + k * sr, col: start.col + k * sc }; }
    }
  }
  return best;
}
function limit(from, step, size) {
  if (step > 0) return size - 1 - from;
  if (step < 0) return from;
  return Infinity;
}

const same = (a, b) => a.row === b.row && a.col === b.col;

// The answer a selection from `a` to `b` finds, either way round: the index in `answers`
// of a word not yet found whose own place it is, or whose word one of `extras` (the
// puzzle's extraReadings) reads there; -1 for none. `found` holds the indices found.
export function findAnswer(a, b, answers, extras, found) {
  const covers = (place) => {
    const p = placeCells(place);
    return (same(p.start, a) && same(p.end, b)) || (same(p.start, b) && same(p.end, a));
  };
  const open = (i) => !found.has(i);
  for (let i = 0; i < answers.length; ++i) if (open(i) && covers(answers[i])) return i;
  for (const extra of extras) {
    if (!covers(extra)) continue;
    for (let i = 0; i < answers.length; ++i) if (open(i) && answers[i].word === extra.word) return i;
  }
  return -1;
}

// The outline of a word from `a` to `b` as the answer sheet draws it, in cell units: a
// rectangle round a straight word, a hexagon round a diagonal one (read from its top).
export function outline(a, b) {
  const [s, e] = a.row < b.row || (a.row === b.row && a.col <= b.col) ? [a, b] : [b, a];
  if (s.row === e.row || s.col === e.col) {
    return [[s.col, s.row], [s.col, e.row + 1], [e.col + 1, e.row + 1], [e.col + 1, s.row]];
  }
  return [[s.col, s.row], [s.col, s.row + 1], [e.col, e.row + 1], [e.col + 1, e.row + 1], [e.col + 1, e.row], [s.col + 1, s.row]];
}
