// What a test asks of a PDF the page printed, through Debian's poppler tools.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

function pdfInfo(file) {
  return execFileSync('pdfinfo', [file], { encoding: 'utf8' });
}

const pdfText = (file, n) => execFileSync('pdftotext', ['-f', String(n), '-l', String(n), file, '-'], { encoding: 'utf8' });

// Page n of a PDF as a gray image at `dpi` dots an inch: {width, height, pixels}, one
// byte a pixel, row by row.
function pdfPageImage(file, n, dpi = 72) {
  const out = path.join(path.dirname(file), 'page-' + n);
  execFileSync('pdftoppm', ['-gray', '-r', String(dpi), '-f', String(n), '-l', String(n), '-singlefile', file, out]);
  const bytes = fs.readFileSync(out + '.pgm');
  fs.rmSync(out + '.pgm');
  // Binary PGM: three header lines (magic, size, maximum), then the pixels.
  let offset = 0;
  for (let lines = 0; lines < 3; ++offset) if (bytes[offset] === 0x0a) ++lines;
  const [width, height] = bytes.subarray(0, offset).toString('latin1').split('\n')[1].split(' ').map(Number);
  return { width, height, pixels: bytes.subarray(offset) };
}

// Page n of a PDF as a gray image at 72 dots an inch: one byte a pixel.
const pdfPageGray = (file, n) => pdfPageImage(file, n).pixels;

// Pixels that page b darkens and lightens against page a: what an answer sheet adds to
// its question sheet.
function pixelsAdded(file, a, b) {
  const question = pdfPageGray(file, a);
  const answer = pdfPageGray(file, b);
  let added = 0;
  let removed = 0;
  for (let i = 0; i < question.length; ++i) {
    if (answer[i] + 64 < question[i]) ++added;
    if (question[i] + 64 < answer[i]) ++removed;
  }
  return { added, removed };
}

module.exports = { pdfInfo, pdfText, pdfPageImage, pdfPageGray, pixelsAdded };
