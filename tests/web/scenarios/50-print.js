// Printing: each engine's own print of the page's sheets, read back from its PDF.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { CLI, pdfInfo, pdfText, pixelsAdded } = require('../helpers');

module.exports = [{
  name: 'print: 2 A4 pages per puzzle, all questions then all answers marked 解答, grid as text, titled, number advanced',
  async run({ engine, scratch, check }, t) {
    const words = ['りんご', 'みかん', 'ぶどう'];
    const wordFile = path.join(scratch, 'set-words.txt');
    fs.writeFileSync(wordFile, words.join('\n'));
    for (const copies of [1, 3]) {
      const fragment = 'kind=hiragana&cols=15&rows=15&number=3&seed=5&copies=' + copies + '&words=' + words.join(',');
      const file = path.join(scratch, 'sheets.pdf');
      // Typing after the preview changes neither the puzzle printed nor the class set's words.
      const after = await engine.print(fragment, () => { document.getElementById('words').value = 'すいか'; }, file);
      const info = pdfInfo(file);
      const pages = Number(/^Pages:\s+(\d+)$/m.exec(info)[1]);
      t.diagnostic(engine.name + ': ' + copies + ' puzzle(s), ' + pages + ' pages');
      assert.equal(pages, 2 * copies, copies + ' puzzle(s)');
      assert.match(info, /^Page size:\s+59[456](\.\d+)? x 84[12](\.\d+)? pts \(A4\)$/m);
      await check('the PDF is titled with the first sheet\'s number', 'pdfTitle', () => {
        assert.match(info, /^Title:\s+パズモ\(No\.3\)$/m);
      });
      assert.equal(after.title, 'ナゾリオ', 'the title is the page\'s own again after printing');
      assert.equal(after.number, String(3 + copies));
      assert.match(after.url, new RegExp('number=' + (3 + copies)));
      assert.match(after.url, /words=%E3%82%8A/, 'the link keeps the previewed words');

      // The class set is nazorio-cli's for the same seed: grid k on sheet k + 1 and, after all
      // the questions, on sheet copies + k + 1, numbered upwards.
      if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
      const set = JSON.parse(execFileSync(CLI, ['--kind', 'hiragana', '--seed', '5', '--count', String(copies), wordFile], { encoding: 'utf8' }));
      const puzzles = Array.isArray(set) ? set : [set];
      assert.equal(puzzles.length, copies);
      assert.deepEqual(puzzles[0], after.puzzle, 'the first puzzle of the set is the previewed one');
      const squeeze = (s) => s.replace(/\s+/g, '');
      for (let k = 0; k < copies; ++k) {
        const question = pdfText(file, k + 1);
        assert.ok(squeeze(question).includes(squeeze(puzzles[k].grid.join(''))), 'puzzle ' + (k + 1) + ': its grid is text in the PDF');
        assert.ok(question.includes('問題No.' + (3 + k)));
        assert.ok(squeeze(question).includes(words.join('')) && !question.includes('すいか'), 'the previewed words');
        const numbered = '問題No.' + (3 + k);
        assert.equal(squeeze(pdfText(file, copies + k + 1)), squeeze(question).replace(numbered, numbered + '解答'),
          'the answer sheet holds the same text, marked 解答');
        const { added, removed } = pixelsAdded(file, k + 1, copies + k + 1);
        assert.ok(added > 100 && removed === 0, 'puzzle ' + (k + 1) + ': the answer page only adds the outlines (' + added + ' added, ' + removed + ' removed)');
      }
    }
  },
}];
