// The link reader is outside input: whatever a fragment holds, it gives the defaults (null:
// the form keeps its own) or values of the form's shape and bounds, and never throws; what
// the writer makes, the reader reads back. The page's side (no element, script or dialog
// from a hostile link) is scenarios/81-copy-link.js, in every engine.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fc from 'fast-check';
import * as link from '../../web/src/link.js';

const KEYS = ['kind', 'cols', 'rows', 'dirs', 'number', 'grade', 'copies', 'list', 's1', 's2', 'font', 'color', 'words', 'seed',
  'phrase', 'order', 'fit', 'paper', 'mode'];
const FIELDS = ['kind', 'cols', 'rows', 'dirs', 'number', 'grade', 'copies', 'listHidden', 'sentence1', 'sentence2',
  'face', 'color', 'words', 'seed', 'wantsPuzzle', 'phrase', 'phraseColumns', 'fit', 'paper', 'play'];
const PAPERS = ['A4', 'B5', 'B4', 'A3'];
const MAX_TEXT = 2000;
const MAX_WORDS = 1 << 20;

const isInt = (v, low, high) => Number.isInteger(v) && v >= low && v <= high;
const isText = (v, max) => typeof v === 'string' && v.length <= max;
// Each field null, or of its own shape and within its bounds.
function assertBounded(v) {
  assert.deepEqual(Object.keys(v).sort(), [...FIELDS].sort());
  const ok = {
    kind: isInt(v.kind, 0, 4), cols: isInt(v.cols, 1, 50), rows: isInt(v.rows, 1, 50), grade: isInt(v.grade, 0, 6),
    dirs: Array.isArray(v.dirs) && v.dirs.length === 3 && v.dirs.every((d) => typeof d === 'boolean'),
    number: isText(v.number, MAX_TEXT), copies: isText(v.copies, 12), listHidden: typeof v.listHidden === 'boolean',
    sentence1: isText(v.sentence1, MAX_TEXT), sentence2: isText(v.sentence2, MAX_TEXT), face: isText(v.face, MAX_TEXT),
    color: typeof v.color === 'string' && /^#[0-9a-f]{6}$/.test(v.color),
    words: isText(v.words, MAX_WORDS), seed: isText(v.seed, MAX_TEXT) && v.seed !== '',
    phrase: isText(v.phrase, MAX_TEXT), phraseColumns: typeof v.phraseColumns === 'boolean', fit: typeof v.fit === 'boolean',
    paper: PAPERS.includes(v.paper),
  };
  for (const [field, good] of Object.entries(ok)) assert.ok(v[field] === null || good, field + ': ' + String(v[field]).slice(0, 80));
  assert.equal(v.wantsPuzzle, v.words !== null || v.seed !== null);
  assert.equal(typeof v.play, 'boolean');
}

// Values as a hostile or broken link carries them.
const HOSTILE = ['<script>alert(1)</script>', '"><img src=x onerror=alert(1)>', 'javascript:alert(1)', '</textarea><b>',
  '%3Cscript%3E', '%', '%E3%81', '%zz', '%00', '%F0%9F%98%80', '%ED%A0%80', '+', '&', '=', '#', ',,,', '-0', '1e3',
  '0x10', '999999999999', '-2147483649', ' 5', '５', '\u0000', '\uD800', '\uDC00x'];
const percentEscapes = fc.array(fc.oneof(
  fc.integer({ min: 0, max: 255 }).map((b) => '%' + b.toString(16).padStart(2, '0')),
  fc.constantFrom('%', '%e', '%G0', '%u00e9')), { maxLength: 12 }).map((a) => a.join(''));
const huge = fc.constantFrom(3000, MAX_WORDS + 5).chain((n) => fc.constantFrom('A', '%E3%81%82', ',', '<b>').map((u) => u.repeat(n)));
const value = fc.oneof(
  { weight: 3, arbitrary: fc.string({ unit: 'binary', maxLength: 30 }) },
  { weight: 2, arbitrary: fc.string({ maxLength: 30 }) },
  { weight: 2, arbitrary: percentEscapes },
  { weight: 2, arbitrary: fc.constantFrom(...HOSTILE) },
  { weight: 2, arbitrary: fc.integer({ min: -100, max: 100 }).map(String) },
  { weight: 1, arbitrary: fc.string({ unit: fc.integer({ min: 0xd800, max: 0xdfff }).map((c) => String.fromCharCode(c)), maxLength: 4 }) },
  { weight: 1, arbitrary: huge },
);
// Known keys mostly, so that repeats and every field's reader are met often.
const key = fc.oneof({ weight: 4, arbitrary: fc.constantFrom(...KEYS) }, { weight: 1, arbitrary: fc.string({ maxLength: 6 }) });
const fragment = fc.tuple(fc.constantFrom('', '#', '##'),
  fc.array(fc.oneof({ weight: 5, arbitrary: fc.tuple(key, value).map(([k, v]) => k + '=' + v) }, { weight: 1, arbitrary: value }),
    { maxLength: 12 }), fc.constantFrom('&', '&&', ';'))
  .map(([hash, parts, join]) => hash + parts.join(join));

test('any fragment gives the defaults or bounded values, never an exception', () => {
  fc.assert(fc.property(fc.oneof(fragment, fc.string({ unit: 'binary' }), fc.string()), (f) => {
    assertBounded(link.parse(f));
    const wanted = link.wantedText(f);
    assert.ok(isText(wanted, 1 << 16));
  }), { numRuns: 400 });
});

test('a fragment naming none of the link\'s keys leaves every field to the form', () => {
  const unknownKey = fc.string({ maxLength: 8 }).filter((k) => !KEYS.includes(k) && !k.includes('&'));
  const oneValue = value.filter((x) => !x.includes('&'));
  fc.assert(fc.property(fc.array(fc.tuple(unknownKey, oneValue), { maxLength: 8 }), (pairs) => {
    const v = link.parse('#' + pairs.map(([k, x]) => k + '=' + x).join('&'));
    for (const field of FIELDS) assert.equal(v[field], field === 'wantsPuzzle' || field === 'play' ? false : null, field);
  }));
});

test('of a repeated key the last counts; a value outside the bounds is clamped or dropped', () => {
  fc.assert(fc.property(fc.constantFrom('cols', 'rows'), fc.array(fc.integer({ min: -1000, max: 1000 }), { minLength: 1, maxLength: 5 }),
    (k, ns) => {
      const v = link.parse(ns.map((n) => k + '=' + n).join('&'));
      assert.equal(v[k], Math.min(50, Math.max(1, ns[ns.length - 1])));
    }));
  const cases = [
    ['kind=kanji&kind=nonsense', { kind: null, grade: null }],
    ['kind=nonsense&kind=kanji', { kind: 4, grade: 0 }],
    ['grade=7', { grade: null }],
    ['grade=3&grade=', { grade: null }],
    ['cols=1e3&rows=0x10', { cols: null, rows: null }],
    ['color=%23ABCDEF', { color: '#abcdef' }],
    ['color=%3Cb%3E', { color: null }],
    ['list=hide&list=show', { listHidden: false }],
    ['seed=&words=', { seed: null, words: '', wantsPuzzle: true }],
    ['words=%E3%81,A%2CB,%3Cscript%3E', { words: 'A,B\n<script>', wantsPuzzle: true }],
    ['mode=play&seed=3', { play: true, seed: '3' }],
    ['mode=play&mode=print', { play: false }],
    ['mode=PLAY', { play: false }],
    ['kind=hiragana', { phrase: '', phraseColumns: false, fit: false }],
    ['phrase=%E3%81%AD&order=columns&fit=1&paper=b4', { phrase: 'ね', phraseColumns: true, fit: true, paper: 'B4' }],
    ['order=sideways&fit=2&paper=B6', { phraseColumns: null, fit: null, paper: null }],
  ];
  for (const [f, expected] of cases) {
    const v = link.parse(f);
    for (const [field, want] of Object.entries(expected)) assert.deepEqual(v[field], want, f + ': ' + field);
  }
});

test('what the writer makes, the reader reads back', () => {
  const text = fc.string({ unit: 'binary', maxLength: 20 });
  const line = text.filter((s) => !/[\r\n]/.test(s));
  const values = fc.record({
    kind: fc.integer({ min: 0, max: 4 }), cols: fc.integer({ min: 1, max: 50 }), rows: fc.integer({ min: 1, max: 50 }),
    dirs: fc.tuple(fc.boolean(), fc.boolean(), fc.boolean()), number: text, grade: fc.integer({ min: 0, max: 6 }),
    seed: fc.option(fc.bigInt({ min: 0n, max: (1n << 64n) - 1n }).map(String)), words: fc.array(line, { maxLength: 6 }).map((l) => l.join('\n')),
    sentence1: fc.option(text), sentence2: text, listHidden: fc.boolean(),
    face: fc.option(text.filter((s) => s !== '')), color: fc.option(fc.integer({ min: 0, max: 0xffffff }).map((c) => '#' + c.toString(16).padStart(6, '0'))),
    copies: fc.integer({ min: 1, max: 40 }),
    phrase: text, phraseColumns: fc.boolean(), fit: fc.boolean(), paper: fc.constantFrom(...PAPERS),
  });
  fc.assert(fc.property(values, (v) => {
    const read = link.parse('#' + link.write(v));
    assertBounded(read);
    assert.deepEqual(read, {
      kind: v.kind, cols: v.cols, rows: v.rows, dirs: v.dirs, number: v.number, grade: v.grade,
      copies: v.copies > 1 ? String(v.copies) : null, listHidden: v.listHidden ? true : null,
      sentence1: v.sentence1, sentence2: v.sentence2 === '' ? null : v.sentence2, face: v.face, color: v.color,
      words: v.words.replace(/\n$/, ''), seed: v.seed, wantsPuzzle: true, play: false,
      phrase: v.phrase, phraseColumns: v.phrase !== '' && v.phraseColumns, fit: v.fit, paper: v.paper === 'A4' ? null : v.paper,
    });
  }), { numRuns: 300 });
});

test('half a surrogate pair in a text is written as U+FFFD, not thrown', () => {
  const v = link.parse('#' + link.write({
    kind: 2, cols: 5, rows: 5, dirs: [true, true, true], number: '1', grade: 0, seed: '7', words: 'あ\ud800\nい',
    sentence1: '\udc00問題', sentence2: '', listHidden: false, face: null, color: null, copies: 1,
  }));
  assert.equal(v.words, 'あ\ufffd\nい');
  assert.equal(v.sentence1, '\ufffd問題');
});
