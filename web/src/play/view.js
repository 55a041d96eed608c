// The pupils' play view: a solving link's puzzle (made again from its seed, open.js) as a
// grid to find the words in by dragging, with a finger, a pen, a mouse or the keys.
// The grid is built once; a drag only moves one line of an overlay.
import { forget, keep, load, puzzleKey } from './kept.js';
import { findAnswer, outline, placeCells, snap } from './select.js';

const MIN_CELL = 28;        // CSS px, where the screen leaves room for it
const FADE_MS = 450;        // a selection that finds nothing fades this long
const SVG_NS = 'http://www.w3.org/2000/svg';
const $ = (id) => document.getElementById(id);

function duration(ms) {
  const s = Math.max(0, Math.round(ms / 1000));
  const m = Math.floor(s / 60);
  return (m ? m + '分' : '') + (s % 60) + '秒';
}

function svg(name, attributes) {
  const e = document.createElementNS(SVG_NS, name);
  for (const k in attributes) e.setAttribute(k, attributes[k]);
  return e;
}

// The view shows a link that makes no puzzle to play as a message, in place of the game.
export function fail(text) {
  document.body.classList.add('playing');
  $('play').hidden = false;
  $('playGame').hidden = true;
  $('playMessage').textContent = text;
  $('playMessage').hidden = false;
  return Promise.resolve(null);
}

// The game of puzzle `p` ({grid, answers, extraReadings, words}): `sentence` above the
// grid, the words beside it unless `listHidden`, in `fontFamily`; `dirs` the puzzle's
// directions. Settles, once the grid is drawn,
// with the time of that (ms from the page's opening).
export function show({ puzzle: p, sentence, listHidden, dirs, fontFamily }) {
  document.body.classList.add('playing');
  $('play').hidden = false;
  $('playSentence').textContent = sentence;
  const grid = buildGrid(p.grid, fontFamily);
  const score = scoreboard(p, listHidden, grid);
  const selection = wireSelection(grid, dirs, (from, to) => {
    const i = findAnswer(from, to, p.answers, p.extraReadings, score.game.found);
    if (i >= 0) score.found(i);
    return i >= 0;
  });
  wireRestart(score, selection);
  fitCells(grid);
  // Drawn once its characters' faces are in (a part that cannot come leaves them to the next face).
  const faces = document.fonts ? document.fonts.load('16px ' + fontFamily, p.grid.join('')).catch(() => {}) : Promise.resolve();
  return faces.then(() => new Promise((resolve) => requestAnimationFrame(() => resolve(performance.now()))));
}

// ---- The grid: rows of cells, each named by its character, row and column, under the
// overlay of the found words' outlines, the fading misses and the line being dragged.
function buildGrid(lines, fontFamily) {
  const rows = lines.length;
  const chars = lines.map((row) => Array.from(row));
  const cols = chars[0].length;
  const box = $('playGrid');
  box.style.fontFamily = fontFamily;
  const marks = $('playMarks');
  marks.setAttribute('viewBox', '0 0 ' + cols + ' ' + rows);
  const foundLayer = svg('g', { class: 'found' });
  const fadeLayer = svg('g', {});
  const line = svg('line', { id: 'playDrag', x1: 0, y1: 0, x2: 0, y2: 0 });
  line.style.display = 'none';
  marks.replaceChildren(foundLayer, fadeLayer, line);

  const cells = [];
  const rowsOut = [];
  for (let r = 0; r < rows; ++r) {
    const row = document.createElement('div');
    row.setAttribute('role', 'row');
    for (let c = 0; c < cols; ++c) {
      const cell = document.createElement('div');
      cell.setAttribute('role', 'gridcell');
      cell.setAttribute('aria-label', chars[r][c] + ' ' + (r + 1) + '行目 ' + (c + 1) + '列目');
      cell.tabIndex = -1;
      cell.textContent = chars[r][c];
      row.appendChild(cell);
      cells.push(cell);
    }
    rowsOut.push(row);
  }
  box.replaceChildren(...rowsOut);
  box.setAttribute('aria-rowcount', rows);
  box.setAttribute('aria-colcount', cols);
  return { box, rows, cols, cells, cellOf: (at) => cells[at.row * cols + at.col], foundLayer, fadeLayer, line };
}

// ---- The words: the list with the found crossed off (or, the list hidden, their number
// and those found), the progress and the game kept in the tab.
function scoreboard(p, listHidden, grid) {
  const answers = p.answers;
  const ends = answers.map((a) => placeCells(a));
  const key = puzzleKey(p);
  const game = load(key, answers.length) || { found: new Set(), startedAt: Date.now(), doneMs: null };
  keep(key, game);
  const total = answers.length;
  const list = $('playWords');
  let listItems = [];       // by answer: the list's item that crosses it off
  if (listHidden) {
    $('playWordsTitle').textContent = 'かくれていることばは ' + total + ' こ';
    list.replaceChildren();
  } else {
    listItems = showList(p, list);
  }
  const status = $('playStatus');

  function markFound(i) {
    const e = ends[i];
    grid.foundLayer.appendChild(svg('polygon', { points: outline(e.start, e.end).map((pt) => pt.join(',')).join(' ') }));
    const li = listItems[i];
    if (li) { li.dataset.found = '1'; li.lastChild.textContent = '（見つけた）'; }
    else if (listHidden) {
      const item = document.createElement('li');
      item.textContent = answers[i].word;
      item.dataset.found = '1';
      list.appendChild(item);
    }
  }
  function showProgress() {
    $('playCount').textContent = '見つけた数 ' + game.found.size + ' / ' + total;
    $('playDone').hidden = game.doneMs === null;
    if (game.doneMs !== null) $('playTime').textContent = 'かかった時間 ' + duration(game.doneMs);
  }
  for (const i of game.found) markFound(i);
  showProgress();

  return {
    game,
    found(i) {
      game.found.add(i);
      markFound(i);
      const left = total - game.found.size;
      if (left === 0) {
        game.doneMs = Date.now() - game.startedAt;
        status.textContent = '「' + answers[i].word + '」を見つけたよ。ぜんぶ見つけたね！ かかった時間 ' + duration(game.doneMs);
      } else {
        status.textContent = '「' + answers[i].word + '」を見つけたよ。あと ' + left + ' こ';
      }
      keep(key, game);
      showProgress();
    },
    // はじめから: the tab forgets the game, and it begins again.
    restart() {
      forget(key);
      game.found.clear();
      game.startedAt = Date.now();
      game.doneMs = null;
      grid.foundLayer.replaceChildren();
      for (const li of listItems) if (li) { delete li.dataset.found; li.lastChild.textContent = ''; }
      if (listHidden) list.replaceChildren();
      status.textContent = 'はじめからにしました';
      keep(key, game);
      showProgress();
    },
  };
}

// The words to find as the list's items, each answer given the item of its word (a word
// listed twice, once each); gives the items by answer.
function showList(p, list) {
  $('playWordsTitle').textContent = '見つけることば';
  const items = p.words.map((word) => {
    const li = document.createElement('li');
    const text = document.createElement('span');
    text.textContent = word;
    const said = document.createElement('span');
    said.className = 'sr';
    li.append(text, said);
    return li;
  });
  const byAnswer = [];
  const taken = new Set();
  p.answers.forEach((a, i) => {
    const j = p.words.findIndex((w, k) => w === a.word && !taken.has(k));
    if (j >= 0) { taken.add(j); byAnswer[i] = items[j]; }
  });
  list.replaceChildren(...items);
  return byAnswer;
}

// ---- Selecting: from a first cell to the cell the pointer or cursor is over, snapped to
// the puzzle's directions; `finish(from, to)` says whether the selection found a word
// (one that found none fades). Gives cancel(), which lets a selection under way go.
function wireSelection(grid, dirs, finish) {
  const { box: gridBox, rows, cols, cells, cellOf, fadeLayer, line } = grid;
  let from = null;           // the first cell of the selection under way
  let to = null;
  const centre = (at) => [at.col + 0.5, at.row + 0.5];
  function drawLine() {
    const [x1, y1] = centre(from);
    const [x2, y2] = centre(to);
    line.setAttribute('x1', x1);
    line.setAttribute('y1', y1);
    line.setAttribute('x2', x2);
    line.setAttribute('y2', y2);
    line.style.display = '';
  }
  function begin(at) { from = at; to = at; drawLine(); }
  function reach(over) {
    const at = snap(from, over, dirs, rows, cols);
    if (at.row === to.row && at.col === to.col) return;
    to = at;
    drawLine();
  }
  function cancel() { from = null; to = null; line.style.display = 'none'; }
  function fade() {
    const ghost = line.cloneNode();
    ghost.removeAttribute('id');
    ghost.classList.add('miss');
    fadeLayer.appendChild(ghost);
    setTimeout(() => ghost.remove(), FADE_MS);
  }
  function end() {
    if (!finish(from, to)) fade();
    cancel();
  }

  // Pointer Events: a finger, a pen or a mouse alike; the grid keeps the pointer until it is lifted.
  let box = null;            // the grid's place on screen, read once a drag
  const cellAt = (e) => ({
    row: Math.min(rows - 1, Math.max(0, Math.floor((e.clientY - box.top) / (box.height / rows)))),
    col: Math.min(cols - 1, Math.max(0, Math.floor((e.clientX - box.left) / (box.width / cols)))),
  });
  let pointer = null;
  gridBox.onpointerdown = (e) => {
    if (!e.isPrimary || e.button > 0) return;
    e.preventDefault();
    // A new press takes over from one whose lifting never came.
    pointer = e.pointerId;
    box = gridBox.getBoundingClientRect();
    try { gridBox.setPointerCapture(pointer); } catch (err) { /* the drag works inside the grid alone */ }
    begin(cellAt(e));
  };
  gridBox.onpointermove = (e) => {
    if (e.pointerId !== pointer) return;
    reach(cellAt(e));
  };
  gridBox.onpointerup = (e) => {
    if (e.pointerId !== pointer) return;
    reach(cellAt(e));
    pointer = null;
    end();
  };
  gridBox.onpointercancel = (e) => {
    if (e.pointerId !== pointer) return;
    pointer = null;
    cancel();
  };

  // The keys: arrows move the cursor cell, Space or Enter marks the first and then the
  // last cell, Escape lets go.
  let cursor = { row: 0, col: 0 };
  cells[0].tabIndex = 0;
  function moveCursor(at) {
    cellOf(cursor).tabIndex = -1;
    cursor = at;
    const cell = cellOf(cursor);
    cell.tabIndex = 0;
    cell.focus();
    if (from !== null && pointer === null) reach(cursor);
  }
  const MOVES = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
  gridBox.onkeydown = (e) => {
    const move = MOVES[e.key];
    if (move) {
      e.preventDefault();
      moveCursor({
        row: Math.min(rows - 1, Math.max(0, cursor.row + move[0])),
        col: Math.min(cols - 1, Math.max(0, cursor.col + move[1])),
      });
    } else if (e.key === ' ' || e.key === 'Enter') {
      e.preventDefault();
      if (pointer !== null) return;
      if (from === null) begin(cursor); else end();
    } else if (e.key === 'Escape' && from !== null) {
      e.preventDefault();
      cancel();
    }
  };
  gridBox.onclick = (e) => {
    // A click (or the end of a drag) puts the cursor where it was, for the keys after it.
    const cell = e.target.closest('[role="gridcell"]');
    if (!cell) return;
    const index = cells.indexOf(cell);
    if (index >= 0 && index !== cursor.row * cols + cursor.col) {
      cellOf(cursor).tabIndex = -1;
      cursor = { row: Math.floor(index / cols), col: index % cols };
      cell.tabIndex = 0;
    }
  };
  return { cancel };
}

// ---- はじめから: asked first, then the tab forgets the game.
function wireRestart(score, selection) {
  const ask = $('playConfirm');
  $('playRestart').onclick = () => ask.showModal();
  $('playRestartNo').onclick = () => ask.close();
  $('playRestartYes').onclick = () => {
    ask.close();
    selection.cancel();
    score.restart();
  };
}

// ---- The cell size: the grid across the screen, and down it where that leaves 28 px.
function fitCells(grid) {
  const fit = () => {
    const across = Math.floor($('playBoard').clientWidth / grid.cols);
    const down = Math.floor((window.innerHeight - $('playSentence').offsetHeight - 32) / grid.rows);
    grid.box.style.setProperty('--cell', Math.max(1, Math.min(across, Math.max(down, MIN_CELL))) + 'px');
  };
  fit();
  window.addEventListener('resize', fit);
}
