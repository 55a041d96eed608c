// A puzzle's link: its settings, words and seed in the page address's fragment. Pure
// functions, so that the page, its play view and node's tests read links the same way.
// Everything in a fragment is outside input: each value comes back checked and bounded,
// or null when absent or unusable, and is only ever put into form values and text nodes.
export const KINDS = ['upper', 'lower', 'hiragana', 'katakana', 'kanji'];
export const DIRECTIONS = ['tate', 'naname', 'yoko'];
export const MAX_TEXT = 2000;
const MAX_WORDS = 1 << 20;
const PAPERS = ['A4', 'B5', 'B4', 'A3'];

export function decode(raw) {
  try { return decodeURIComponent(raw.replace(/\+/g, ' ')); } catch (e) { return null; }
}
function clampInt(raw, low, high) {
  if (!/^-?\d{1,9}$/.test(raw)) return null;
  return Math.min(high, Math.max(low, Number(raw)));
}

// The fields of a fragment (with or without its '#'); of a repeated key, the last counts.
function fieldsOf(fragment) {
  const fields = new Map();
  for (const part of String(fragment).replace(/^#/, '').split('&')) {
    const eq = part.indexOf('=');
    if (eq > 0) fields.set(part.slice(0, eq), part.slice(eq + 1));
  }
  return fields;
}

// What a link asks for. Texts the page checks further itself (the print number through
// the core, the face against its list) come back as bounded text.
export function parse(fragment) {
  const fields = fieldsOf(fragment);
  const text = (key) => {
    if (!fields.has(key)) return null;
    const v = decode(fields.get(key));
    return v === null ? null : v.slice(0, MAX_TEXT);
  };
  const kindIndex = KINDS.indexOf(text('kind'));
  const size = (key) => (fields.has(key) ? clampInt(fields.get(key), 1, 50) : null);
  const dirs = text('dirs');
  const gradeRaw = fields.get('grade');
  // A link's kind without a grade has none; with no kind either, the form keeps its own.
  const grade = /^[1-6]$/.test(gradeRaw || '') ? Number(gradeRaw)
    : (gradeRaw === undefined && kindIndex >= 0 ? 0 : null);
  const list = text('list');
  const color = text('color');
  const copies = text('copies');
  const seed = text('seed') || null;
  // The answer phrase, like the grade: a link's kind without a phrase has none (rows, not
  // fitted); with no kind either, the form keeps its own.
  const fullLink = kindIndex >= 0;
  const phrase = text('phrase');
  const order = text('order');
  const fit = text('fit');
  const paper = text('paper');
  let words = null;
  if (fields.has('words')) {
    words = fields.get('words').split(',').map(decode).filter((w) => w !== null).join('\n').slice(0, MAX_WORDS);
  }
  return {
    kind: kindIndex >= 0 ? kindIndex : null,
    cols: size('cols'),
    rows: size('rows'),
    dirs: dirs === null ? null : DIRECTIONS.map((d) => dirs.split(',').includes(d)),
    number: text('number'),
    grade,
    // A link's copies stays as it came: a value out of range is said when printing.
    copies: copies === null ? null : copies.slice(0, 12),
    listHidden: list === 'hide' ? true : (list === 'show' ? false : null),
    sentence1: text('s1'),
    sentence2: text('s2'),
    face: text('font'),
    color: color !== null && /^#?[0-9a-fA-F]{6}$/.test(color) ? '#' + color.replace('#', '').toLowerCase() : null,
    phrase: phrase !== null ? phrase : (fullLink ? '' : null),
    phraseColumns: order === 'columns' ? true : (order === 'rows' || fullLink ? false : null),
    fit: fit === '1' ? true : (fit === '0' || fullLink ? false : null),
    // The print's paper (用紙): A4, B5, B4 or A3, any other value ignored.
    paper: paper !== null && PAPERS.includes(paper.toUpperCase()) ? paper.toUpperCase() : null,
    words,
    // The core decides what a seed is, and says in the page when the link's is none.
    seed,
    wantsPuzzle: fields.has('words') || seed !== null,
    // A solving link: the pupils' play view in place of the form.
    play: text('mode') === 'play',
  };
}

// The fragment (without '#') of a puzzle's settings. Optional values left null, empty or
// false are left out, so that a link names only what differs from the page's defaults.
export function write(v) {
  // A lone surrogate (half an emoji pasted or cut) becomes U+FFFD instead of throwing.
  const enc = (text) => encodeURIComponent(String.prototype.toWellFormed ? String(text).toWellFormed() : text);
  const words = v.words.split(/\r\n|\r|\n/).filter((w, i, all) => w !== '' || i < all.length - 1);
  const parts = ['kind=' + KINDS[v.kind], 'cols=' + v.cols, 'rows=' + v.rows,
    'dirs=' + DIRECTIONS.filter((d, i) => v.dirs[i]).join(','), 'number=' + enc(v.number)];
  if (v.grade) parts.push('grade=' + v.grade);
  if (v.seed !== null && v.seed !== undefined) parts.push('seed=' + v.seed);
  parts.push('words=' + words.map(enc).join(','));
  if (v.sentence1 !== null && v.sentence1 !== undefined) parts.push('s1=' + enc(v.sentence1));
  if (v.sentence2) parts.push('s2=' + enc(v.sentence2));
  if (v.listHidden) parts.push('list=hide');
  if (v.face) parts.push('font=' + enc(v.face));
  if (v.color) parts.push('color=' + v.color.replace('#', ''));
  if (v.copies > 1) parts.push('copies=' + v.copies);
  if (v.phrase) parts.push('phrase=' + enc(v.phrase));
  if (v.phrase && v.phraseColumns) parts.push('order=columns');
  if (v.fit) parts.push('fit=1');
  if (v.paper && v.paper !== 'A4') parts.push('paper=' + v.paper);
  return parts.join('&');
}

// The address `href` with a fragment that opens the play view: mode=play, once.
export function playLink(href) {
  const hash = href.indexOf('#');
  const base = hash < 0 ? href : href.slice(0, hash);
  const parts = hash < 0 ? [] : href.slice(hash + 1).split('&').filter((p) => p !== '' && !p.startsWith('mode='));
  return base + '#' + parts.concat('mode=play').join('&');
}

// The words a link asks for, decoded, before the core is there: what the page fetches
// faces for while it loads.
export function wantedText(fragment) {
  return decode(String(fragment).slice(0, 1 << 16)) || '';
}

