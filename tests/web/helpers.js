// What the scenarios share: the form, the page's state, the command and PDF reading.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { pageState } = require('./page');

const CLI = process.env.NAZORIO_CLI;
const SCHEMA = path.join(__dirname, '../../puzzle/puzzle.schema.json');
const VALIDATOR = path.join(__dirname, '../support/validate-json.py');
const KINDS = ['upper', 'lower', 'hiragana', 'katakana', 'kanji'];

// The page's JSON holds to the schema the command's is documented by (Debian's python3-jsonschema).
function assertValid(json, what) {
  const run = spawnSync('/usr/bin/python3', [VALIDATOR, SCHEMA], { input: JSON.stringify(json), encoding: 'utf8' });
  assert.equal(run.status, 0, what + ': ' + run.stdout + run.stderr);
}

const message = (page) => page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
const puzzle = (page) => page.evaluate(pageState, 'puzzle');

async function setForm(page, { words, cols = 15, rows = 15, kind = 'upper', dirs = ['tate', 'naname', 'yoko'] }) {
  await page.evaluate((w, c, r, k, d) => {
    const set = (id, v) => { const e = document.getElementById(id); e.value = v; e.dispatchEvent(new Event('input')); };
    set('words', w);
    set('colsRange', c);
    set('rowsRange', r);
    document.querySelector('input[name="kind"][value="' + k + '"]').checked = true;
    for (const dir of ['tate', 'naname', 'yoko']) document.getElementById(dir).checked = d.includes(dir);
  }, words, cols, rows, KINDS.indexOf(kind), dirs);
}

// Dark pixels of the preview canvas: enough to tell a drawn sheet from a blank one. A preview
// is drawn once the page's faces have come, so this waits for the last one first.
async function darkCanvasPixels(page) {
  await page.evaluate(pageState, 'drawn');
  return page.$eval('#sheet', (c) => {
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let n = 0;
    for (let i = 0; i < d.length; i += 4) if (d[i] < 128 && d[i + 3] > 0) ++n;
    return n;
  });
}

const { pdfInfo, pdfText, pdfPageImage, pixelsAdded } = require('./pdf');

module.exports = { CLI, KINDS, assertValid, message, pageState, puzzle, setForm, darkCanvasPixels, pdfInfo, pdfText, pdfPageImage, pixelsAdded };
