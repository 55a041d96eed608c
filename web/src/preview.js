// プレビュー: a new puzzle made by the core and shown as its answer sheet in the preview
// box; and the generation and sheets every later step (printing, a solving link) asks for.
import { canvasSurface, replay } from './drawing.js';
import { whenOwnFaces } from './faces.js';
import {
  clearMessage, generationRequest, sheetOptions, showGridSize, showMessage, writeFragment,
} from './form.js';

const PREVIEW_W = 320;
const PREVIEW_H = 441;

// One puzzle or a class set of `copies` from the form's request: the core's answer
// (core.js), or null after saying why there is none.
export function generate(page, seed, request, copies) {
  const answer = page.core.request(Object.assign({ seed, copies }, request));
  if (answer.error) { showMessage(page.form, answer.error, true); return null; }
  return answer;
}

// The operations of a sheet of puzzle `index` of the last generation, in the form's sheet
// options; null after saying why there are none.
export function render(page, index, answers, width, height, number) {
  const sheet = { puzzle: index, sheet: answers ? 'answers' : 'questions', width, height, number };
  const reply = page.core.draw(Object.assign(sheet, sheetOptions(page.form)));
  if (reply.error) { showMessage(page.form, reply.error, true); return null; }
  return reply.ops;
}

// What a sheet of the last preview draws beyond its captions.
export function sheetText(page, puzzles = page.state.puzzle ? [page.state.puzzle.json] : []) {
  return puzzles.map((p) => p.grid.join('') + p.words.join('')).join('') + page.form.sentence1.value + page.form.sentence2.value;
}

function randomSeed() {
  const words = crypto.getRandomValues(new Uint32Array(2));
  return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
}

// The answer sheet in the preview box, at the size the box is shown (it grows on a
// tablet) and at the screen's own pixel density.
export function drawPreview(page) {
  const sheet = page.form.sheet;
  const ratio = window.devicePixelRatio || 1;
  const w = Math.round((sheet.clientWidth || PREVIEW_W) * ratio);
  const h = Math.round((sheet.clientHeight || PREVIEW_H) * ratio);
  const ops = render(page, 0, true, w, h, page.state.printNo);
  if (!ops) return false;
  sheet.width = w;
  sheet.height = h;
  const ctx = sheet.getContext('2d');
  ctx.clearRect(0, 0, w, h);
  replay(ops, canvasSurface(ctx), page.metrics);
  return true;
}

// What the preview shows, in words, for those who cannot see it.
function describeSheet(form, request, answer, puzzle) {
  const kindName = document.querySelector('input[name="kind"][value="' + answer.kindIndex + '"]').parentNode.textContent.trim();
  form.sheet.setAttribute('aria-label', 'プレビュー（解答）: ' + request.cols + '×' + request.rows + 'マス、' + kindName +
    (request.grade ? '（' + request.grade + '年まで）' : '') + '、隠し文字' + puzzle.words.length + '語' +
    (puzzle.warning ? '。' + puzzle.warning.replace(/\s+/g, ' ').trim() : ''));
}

// A fitted grid's size in the form's size boxes, and in the request kept with the puzzle.
function showFittedSize(page, request, answer) {
  showGridSize(page.form, answer.cols, answer.rows);
  request.cols = answer.cols;
  request.rows = answer.rows;
}

function showLaterKanji(page, text) {
  page.form.laterKanji.textContent = text;
  page.form.laterKanji.hidden = text === '';
}

// After プレビュー the preview is in view, on a phone too, where it lies under the form.
export function revealPreview(form) {
  const box = form.sheet.getBoundingClientRect();
  if (box.top < 0 || box.bottom > window.innerHeight) form.sheet.scrollIntoView({ block: box.height > window.innerHeight ? 'start' : 'end' });
}

// A new puzzle (from `seed` when a link gives one), shown as its answer sheet once the own
// faces its text needs have come; page.state.drawing settles then.
export function preview(page, seed) {
  const { form, state } = page;
  const start = performance.now();
  clearMessage(form);
  const useSeed = seed || randomSeed();
  const request = generationRequest(page);
  const answer = generate(page, useSeed, request, 1);
  if (!answer) return;
  const puzzle = answer.puzzles[0];
  if (request.fit) showFittedSize(page, request, answer);
  state.puzzle = { seed: useSeed, request, json: puzzle };
  showLaterKanji(page, answer.laterKanji);
  if (puzzle.warning) showMessage(form, puzzle.warning, false);
  describeSheet(form, request, answer, puzzle);
  const first = state.firstPreviewAt === null;
  if (first) page.mark('generated');
  state.drawing = whenOwnFaces(sheetText(page), () => {
    if (first) page.mark('faces');
    if (!drawPreview(page)) return;
    form.print.disabled = false;
    form.copyLink.disabled = false;
    writeFragment(page);
    state.lastPreviewMs = performance.now() - start;
    if (state.firstPreviewAt === null) { state.firstPreviewAt = performance.now(); page.mark('drawn'); }
  }, page.metrics);
  return true;
}
