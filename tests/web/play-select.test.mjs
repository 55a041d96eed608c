// The play view's selection rule in node: which cell a drag snaps to and which word a
// selection finds, as tables of cases over a small hiragana puzzle.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { snap, findAnswer, outline } from '../../web/src/play/select.js';

const cell = (row, col) => ({ row, col });

// A 6 x 6 hiragana puzzle's places, by the cells of their first and last characters.
// くり is also read inside くりかえし, at row 5 from cell 0: an extra reading of くり.
const ANSWERS = [
  { word: 'ねこ', first: [0, 0], last: [0, 1] },       // across, cells (0,0)-(0,1)
  { word: 'いるか', first: [1, 5], last: [3, 5] },   // down, (1,5)-(3,5)
  { word: 'とりい', first: [1, 0], last: [3, 2] },      // diagonal, (1,0)-(3,2)
  { word: 'くり', first: [4, 3], last: [4, 4] },        // across, (4,3)-(4,4)
  { word: 'くりかえし', first: [5, 0], last: [5, 4] },  // across, (5,0)-(5,4)
];
const EXTRAS = [{ word: 'くり', first: [5, 0], last: [5, 1] }];

test('a selection finds the word whose place it is, either way round, and nothing else', () => {
  const cases = [
    { what: 'forward, across', a: cell(0, 0), b: cell(0, 1), found: [], want: 0 },
    { what: 'reversed, across', a: cell(0, 1), b: cell(0, 0), found: [], want: 0 },
    { what: 'forward, diagonal', a: cell(1, 0), b: cell(3, 2), found: [], want: 2 },
    { what: 'reversed, diagonal', a: cell(3, 2), b: cell(1, 0), found: [], want: 2 },
    { what: 'down', a: cell(1, 5), b: cell(3, 5), found: [], want: 1 },
    { what: 'too short: two of the diagonal word\'s three cells', a: cell(1, 0), b: cell(2, 1), found: [], want: -1 },
    { what: 'too long: one cell past the word', a: cell(0, 0), b: cell(0, 2), found: [], want: -1 },
    { what: 'one cell of a word', a: cell(0, 0), b: cell(0, 0), found: [], want: -1 },
    { what: 'off-direction: the word\'s ends but not on one line', a: cell(1, 5), b: cell(3, 4), found: [], want: -1 },
    { what: 'a word found already is not found again', a: cell(0, 0), b: cell(0, 1), found: [0], want: -1 },
    { what: 'the word inside a longer one: its extra reading finds it', a: cell(5, 0), b: cell(5, 1), found: [], want: 3 },
    { what: 'the extra reading, reversed', a: cell(5, 1), b: cell(5, 0), found: [], want: 3 },
    { what: 'the extra reading once the word is found: nothing', a: cell(5, 0), b: cell(5, 1), found: [3], want: -1 },
    { what: 'the word\'s own place still finds it after its extra reading did not', a: cell(4, 4), b: cell(4, 3), found: [], want: 3 },
    { what: 'the longer word', a: cell(5, 4), b: cell(5, 0), found: [3], want: 4 },
  ];
  for (const c of cases) assert.equal(findAnswer(c.a, c.b, ANSWERS, EXTRAS, new Set(c.found)), c.want, c.what);
});

test('a drag snaps to the nearest cell on an allowed direction, either way, inside the grid', () => {
  const all = ['tate', 'naname', 'yoko'];
  const cases = [
    { what: 'straight across', start: cell(5, 5), over: cell(5, 8), dirs: all, want: cell(5, 8) },
    { what: 'across, a finger a row low', start: cell(5, 5), over: cell(6, 9), dirs: all, want: cell(5, 9) },
    { what: 'backwards across', start: cell(5, 5), over: cell(5, 1), dirs: all, want: cell(5, 1) },
    { what: 'down and right, a little off', start: cell(2, 2), over: cell(6, 5), dirs: all, want: cell(6, 6) },
    { what: 'up and left: the diagonal reversed', start: cell(6, 6), over: cell(3, 3), dirs: all, want: cell(3, 3) },
    { what: 'up and right is no direction of the puzzle', start: cell(6, 2), over: cell(3, 6), dirs: all, want: cell(6, 6) },
    { what: 'only across allowed: a drag down stays on the row', start: cell(1, 1), over: cell(5, 2), dirs: ['yoko'], want: cell(1, 2) },
    { what: 'only down allowed: a drag across stays on the column', start: cell(1, 1), over: cell(2, 7), dirs: ['tate'], want: cell(2, 1) },
    { what: 'the diagonal stops at the grid\'s edge', start: cell(7, 2), over: cell(12, 7), dirs: all, want: cell(9, 4) },
    { what: 'no direction: the start alone', start: cell(4, 4), over: cell(7, 7), dirs: [], want: cell(4, 4) },
    { what: 'the start itself', start: cell(4, 4), over: cell(4, 4), dirs: all, want: cell(4, 4) },
  ];
  for (const c of cases) assert.deepEqual(snap(c.start, c.over, c.dirs, 10, 10), c.want, c.what);
});

test('outlines are the answer sheet\'s: a rectangle round a straight word, a hexagon round a diagonal one', () => {
  assert.deepEqual(outline(cell(0, 3), cell(0, 1)), [[1, 0], [1, 1], [4, 1], [4, 0]]);
  assert.deepEqual(outline(cell(1, 2), cell(3, 2)), [[2, 1], [2, 4], [3, 4], [3, 1]]);
  assert.deepEqual(outline(cell(3, 2), cell(1, 0)), [[0, 1], [0, 2], [2, 4], [3, 4], [3, 3], [1, 1]]);
});
