// The form: its fields, what generation and the sheets read from them, the page's
// message, and the link of the shown puzzle, which meets the form here (link.js reads
// and writes it).
import { DIRECTIONS, KINDS, parse as parseLink, write as writeLink } from './link.js';
import { named as namedPaper } from './paper.js';

export const MAX_COPIES = 40;

export function formElements() {
  const $ = (id) => document.getElementById(id);
  return {
    sentence1: $('sentence1'), sentence2: $('sentence2'), words: $('words'),
    cols: $('cols'), colsRange: $('colsRange'), rows: $('rows'), rowsRange: $('rowsRange'),
    tate: $('tate'), naname: $('naname'), yoko: $('yoko'),
    number: $('number'), copies: $('copies'), sheets: $('sheets'), face: $('face'), color: $('color'),
    preview: $('preview'), print: $('print'), message: $('message'), sheet: $('sheet'),
    printPages: $('printPages'), loadFile: $('loadFile'), saveEncoding: $('saveEncoding'),
    grade: $('grade'), laterKanji: $('laterKanji'), copyLink: $('copyLink'), announce: $('announce'),
    phrase: $('phrase'), fit: $('fit'), paper: $('paper'), linkText: $('linkText'),
  };
}

// ---- Messages, in the page rather than in a modal box, and said by a screen reader
// through a live region that is always there (a region that appears is not always read).
export function showMessage(form, text, isError) {
  form.message.textContent = text.replace(/\r\n/g, '\n');
  form.message.className = isError ? 'error' : 'warning';
  form.message.hidden = false;
  form.announce.textContent = form.message.textContent;
}
export function clearMessage(form) { form.message.hidden = true; form.message.textContent = ''; form.announce.textContent = ''; }

// A number box's text by the window's integer rule (the core's): the int32, or null after
// saying why, in the window's words.
export function readInteger(page, text) {
  const reply = page.core.readInteger(text);
  if (reply.error) { showMessage(page.form, reply.error, true); return null; }
  return reply.value;
}

// ---- Radio groups, by name: the checked one's value as a number.
export function selectedIndex(name) {
  const checked = document.querySelector('input[name="' + name + '"]:checked');
  return checked ? Number(checked.value) : 0;
}
export function setSelected(name, value) {
  const input = document.querySelector('input[name="' + name + '"][value="' + value + '"]');
  if (input) input.checked = true;
}

// ---- What generation reads from the form, as the core's request names it (core.js),
// kept with the puzzle so that the copies of a class set are made from the previewed
// settings even if the form has changed since. The answer phrase (答えの言葉) comes with its
// order (横書き rows, 縦書き columns) and whether the grid is fitted to it (マスを合わせる).
export function generationRequest(page) {
  const { form } = page;
  const kind = kindOfForm(page);
  return {
    kind, cols: Number(form.colsRange.value), rows: Number(form.rowsRange.value),
    dirs: DIRECTIONS.filter((d) => form[d].checked), words: form.words.value,
    grade: kind === 'kanji' ? Number(form.grade.value) : 0,
    phrase: form.phrase.value, order: selectedIndex('phraseOrder') === 1 ? 'columns' : 'rows', fit: form.fit.checked,
  };
}

// The kind chosen, by the core's name for the radio's index.
function kindOfForm(page) {
  const index = selectedIndex('kind');
  return page.core.kinds.find((k) => k.index === index).name;
}

// The kanji grade: chosen beside 教育漢字, for that kind only (0: 指定なし).
export function syncGrade(page) { page.form.grade.disabled = kindOfForm(page) !== 'kanji'; }

// A grid size in both size pairs, box and slider; a null leaves its pair as it is.
export function showGridSize(form, cols, rows) {
  for (const [n, box, range] of [[cols, form.cols, form.colsRange], [rows, form.rows, form.rowsRange]]) {
    if (n !== null) { box.value = n; range.value = n; }
  }
}

// A grid-size box and its slider: the box follows the slider; a typed number moves the
// slider, clamped to 1..50, and the box shows the clamped number when it moved.
export function pairSize(page, box, range) {
  range.addEventListener('input', () => { box.value = range.value; });
  box.addEventListener('input', () => {
    const n = readInteger(page, box.value);
    if (n === null) return;
    const clamped = Math.min(50, Math.max(1, n));
    if (String(clamped) !== range.value) { range.value = clamped; box.value = clamped; }
  });
}

// ---- The sheets' options.
// The number of different puzzles to print, by the window's integer rule; null when
// the field holds no whole number from 1 to MAX_COPIES.
export function copiesWanted(page) {
  const reply = page.core.readInteger(page.form.copies.value);
  return reply.error === undefined && reply.value >= 1 && reply.value <= MAX_COPIES ? reply.value : null;
}
export function copiesMessage(text) {
  return '問題の数（ちがう問題）には1から' + MAX_COPIES + 'までの整数を入れて下さい。' + (text === '' ? '' : '「' + text + '」は使えません');
}

// The paper chosen under 印刷 (用紙).
export function paperOfForm(form) { return namedPaper(form.paper.value) || 'A4'; }

// What a sheet shows beside the puzzle, as the core's sheet request names it (core.js):
// read when a sheet is drawn, as the window's renderer reads its controls.
export function sheetOptions(form) {
  return {
    s1: form.sentence1.value, s2: form.sentence2.value, list: selectedIndex('list') === 1 ? 'hide' : 'show',
    font: form.face.value, color: form.color.value,
  };
}

// ---- Links: the settings, the words and the seed of the shown puzzle in the fragment.
export function readFragment(page) {
  const { form, state } = page;
  const link = parseLink(location.hash);
  if (link.kind !== null) setSelected('kind', link.kind);
  showGridSize(form, link.cols, link.rows);
  if (link.dirs !== null) DIRECTIONS.forEach((d, i) => { form[d].checked = link.dirs[i]; });
  const number = link.number !== null ? page.core.readInteger(link.number) : {};
  if (number.value !== undefined) {
    form.number.value = link.number;
    state.printNo = number.value;
  }
  if (link.grade !== null) form.grade.value = String(link.grade);
  syncGrade(page);
  if (link.copies !== null) form.copies.value = link.copies;
  if (link.listHidden !== null) setSelected('list', link.listHidden ? 1 : 0);
  if (link.sentence1 !== null) form.sentence1.value = link.sentence1;
  if (link.sentence2 !== null) form.sentence2.value = link.sentence2;
  if (link.face !== null && Array.from(form.face.options).some((o) => o.value === link.face)) form.face.value = link.face;
  if (link.color !== null) form.color.value = link.color;
  if (link.words !== null) form.words.value = link.words;
  if (link.phrase !== null) form.phrase.value = link.phrase;
  if (link.phraseColumns !== null) setSelected('phraseOrder', link.phraseColumns ? 1 : 0);
  if (link.fit !== null) form.fit.checked = link.fit;
  if (link.paper !== null) form.paper.value = link.paper;
  return link;
}

// The link of the shown puzzle: its own settings and words, and the seed that made it.
// The page's listeners of 'nazorio-link' (the solving link's panel) follow it.
export function writeFragment(page) {
  const { form, state } = page;
  const request = state.puzzle ? state.puzzle.request : generationRequest(page);
  history.replaceState(null, '', '#' + writeLink({
    kind: KINDS.indexOf(request.kind), cols: request.cols, rows: request.rows,
    dirs: DIRECTIONS.map((d) => request.dirs.includes(d)), number: form.number.value,
    grade: request.grade, seed: state.puzzle ? state.puzzle.seed : null, words: request.words,
    sentence1: form.sentence1.value !== form.sentence1.defaultValue ? form.sentence1.value : null,
    sentence2: form.sentence2.value,
    listHidden: selectedIndex('list') === 1,
    face: form.face.value !== 'ＭＳ ゴシック' ? form.face.value : null,
    color: form.color.value !== '#000000' ? form.color.value : null,
    copies: copiesWanted(page),
    phrase: request.phrase, phraseColumns: request.order === 'columns', fit: request.fit,
    paper: paperOfForm(form),
  }));
  document.dispatchEvent(new Event('nazorio-link'));
}
