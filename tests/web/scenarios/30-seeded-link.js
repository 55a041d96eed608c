// One core: a seeded link gives exactly the command's puzzle.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { CLI, pageState, puzzle, assertValid } = require('../helpers');

module.exports = [{
  name: 'one core: the page\'s grid and answers equal nazorio-cli\'s for the same seed',
  async run({ open, scratch }, t) {
    if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
    const cases = [
      { kind: 'upper', cols: 15, rows: 15, dirs: ['tate', 'naname', 'yoko'], seed: '5', words: ['CAT', 'DOG', 'BIRD', 'FISH'] },
      { kind: 'lower', cols: 8, rows: 12, dirs: ['yoko'], seed: '18446744073709551615', words: ['apple', 'pear'] },
      { kind: 'hiragana', cols: 15, rows: 15, dirs: ['tate', 'naname', 'yoko'], seed: '5', words: ['りんご', 'みかん'] },
      { kind: 'katakana', cols: 10, rows: 6, dirs: ['tate', 'naname'], seed: '1234567', words: ['リンゴ', 'バナナ', 'イチゴ'] },
      { kind: 'kanji', cols: 50, rows: 50, dirs: ['tate', 'naname', 'yoko'], seed: '42', words: ['学校', '先生', '教室', '算数'] },
      { kind: 'upper', cols: 3, rows: 3, dirs: ['tate', 'naname', 'yoko'], seed: '7', words: ['ABCDEF'] },
      { kind: 'upper', cols: 2, rows: 2, dirs: ['tate', 'naname', 'yoko'], seed: '9', words: ['AB', 'CD', 'EF'] },
      // With an answer phrase: its order, and the grid fitted to it.
      { kind: 'hiragana', cols: 15, rows: 15, dirs: ['tate', 'naname', 'yoko'], seed: '5', words: ['りんご', 'みかん', 'ぶどう', 'いちご', 'すいか', 'めろん'], phrase: 'ありがとう', order: 'columns', fit: true },
      { kind: 'upper', cols: 4, rows: 4, dirs: ['tate', 'yoko'], seed: '11', words: ['CAT', 'DOG', 'EMU', 'OWL'], phrase: 'hello', order: 'rows' },
      { kind: 'kanji', cols: 6, rows: 6, dirs: ['tate', 'naname', 'yoko'], seed: '3', words: ['学校', '先生', '教室'], phrase: '春夏秋冬朝夜', order: 'rows', fit: true },
    ];
    const wordFile = path.join(scratch, 'words.txt');
    for (const c of cases) {
      fs.writeFileSync(wordFile, c.words.join('\n') + '\n');
      const phrase = c.phrase ? ['--phrase', c.phrase, '--phrase-order', c.order, ...(c.fit ? ['--fit'] : [])] : [];
      const run = spawnSync(CLI, ['--kind', c.kind, '--cols', String(c.cols), '--rows', String(c.rows),
        '--directions', c.dirs.join(','), '--seed', c.seed, ...phrase, wordFile], { encoding: 'utf8' });
      assert.ok(run.status === 0 || run.status === 1, run.stderr);
      const expected = JSON.parse(run.stdout);

      const fragment = 'kind=' + c.kind + '&cols=' + c.cols + '&rows=' + c.rows + '&dirs=' + c.dirs.join(',') +
        '&seed=' + c.seed + '&words=' + c.words.map(encodeURIComponent).join(',') +
        (c.phrase ? '&phrase=' + encodeURIComponent(c.phrase) + '&order=' + c.order + (c.fit ? '&fit=1' : '') : '');
      const page = await open(fragment);
      const shown = await puzzle(page);
      assert.equal(await page.evaluate(pageState, 'seed'), c.seed);
      assert.deepEqual(shown, expected, c.kind + ' ' + c.seed);
      assertValid(shown, c.kind + ' ' + c.seed);
      assert.deepEqual(page.errors, [], c.kind + ' ' + c.seed);
      await page.close();
    }
  },
}];
