// The answer phrase (答えの言葉): typed in the form with its order and マスを合わせる, the page's
// puzzle is the command's with --phrase, --phrase-order and --fit, the fitted size shows in
// the form, the link carries all three; refusals and the short-of-cells warning are the
// core's Japanese; a class set spells the same phrase in every puzzle.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { CLI, pageState, puzzle, message, setForm, assertValid, pdfInfo, pdfText } = require('../helpers');

const FRUITS = ['りんご', 'みかん', 'ぶどう', 'いちご', 'すいか', 'もも', 'なし', 'かき', 'うめ', 'びわ', 'めろん', 'ばなな', 'れもん'];
const squeeze = (s) => s.replace(/\s+/g, '');

// nazorio-cli's JSON for the words and options.
function command(scratch, words, args) {
  const wordFile = path.join(scratch, 'phrase-words.txt');
  fs.writeFileSync(wordFile, words.join('\n') + '\n');
  const run = spawnSync(CLI, [...args, wordFile], { encoding: 'utf8' });
  assert.ok(run.status === 0 || run.status === 1, run.stderr);
  return JSON.parse(run.stdout);
}

const formPhrase = (page) => page.evaluate(() => ({
  phrase: document.getElementById('phrase').value,
  order: document.querySelector('input[name="phraseOrder"]:checked').value,
  fit: document.getElementById('fit').checked,
  cols: document.getElementById('cols').value + '/' + document.getElementById('colsRange').value,
  rows: document.getElementById('rows').value + '/' + document.getElementById('rowsRange').value,
}));

module.exports = [{
  name: 'answer phrase: typed with its order and マスを合わせる, the command\'s puzzle; the fitted size in the form; the link carries them',
  async run({ open, scratch }, t) {
    if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
    const page = await open();
    await setForm(page, { words: FRUITS.join('\n'), kind: 'hiragana', cols: 15, rows: 15 });
    await page.$eval('#phrase', (e) => { e.value = 'ありがとう'; });
    await page.click('input[name="phraseOrder"][value="1"]');
    await page.click('#fit');
    await page.click('#preview');
    await page.evaluate(pageState, 'drawn');
    const shown = await puzzle(page);
    const seed = await page.evaluate(pageState, 'seed');
    assert.deepEqual(shown, command(scratch, FRUITS, ['--kind', 'hiragana', '--phrase', 'ありがとう', '--phrase-order', 'columns', '--fit', '--seed', seed]));
    assertValid(shown, 'a fitted phrase puzzle');
    assert.equal(shown.phraseOrder, 'columns');
    assert.equal(await message(page), '');

    // The fitted grid, not the 15 x 15 typed, in both size boxes and their sliders.
    const cols = [...shown.grid[0]].length;
    const rows = shown.grid.length;
    assert.ok(cols * rows < 15 * 15, cols + ' x ' + rows);
    assert.deepEqual(await formPhrase(page), { phrase: 'ありがとう', order: '1', fit: true, cols: cols + '/' + cols, rows: rows + '/' + rows });
    const url = await page.url();
    assert.match(url, new RegExp('cols=' + cols + '&rows=' + rows + '&'));
    assert.match(url, /&phrase=%E3%81%82%E3%82%8A%E3%81%8C%E3%81%A8%E3%81%86(&|$)/);
    assert.match(url, /&order=columns(&|$)/);
    assert.match(url, /&fit=1(&|$)/);
    await page.close();

    // The link brings back the form and the very puzzle.
    const again = await open(url.slice(url.indexOf('#') + 1));
    assert.deepEqual(await puzzle(again), shown);
    assert.deepEqual(await formPhrase(again), { phrase: 'ありがとう', order: '1', fit: true, cols: cols + '/' + cols, rows: rows + '/' + rows });
    assert.deepEqual(again.errors, []);
    await again.close();

    // Without a phrase the link says nothing of one; rows is the order a link leaves out.
    const plain = await open('kind=hiragana&seed=5&phrase=&order=rows&words=' + FRUITS.slice(0, 3).map(encodeURIComponent).join(','));
    assert.equal((await puzzle(plain)).phrase, undefined);
    assert.doesNotMatch(await plain.url(), /phrase=|order=|fit=/);
    await plain.close();
  },
}, {
  name: 'answer phrase: what the core refuses, and a phrase the cells cannot meet, said in the page in Japanese',
  async run({ open, scratch }, t) {
    const fruits = FRUITS.slice(0, 2).map(encodeURIComponent).join(',');
    const refusals = [
      ['kind=hiragana&phrase=AB', '答えの言葉の「A」は、この地の文字の種類のマスには入れられません'],
      ['kind=upper&phrase=' + encodeURIComponent('ねこ'), '答えの言葉の「ね」は、この地の文字の種類のマスには入れられません'],
      ['kind=katakana&phrase=' + encodeURIComponent('ねこ'), '答えの言葉の「ね」は、この地の文字の種類のマスには入れられません'],
      ['kind=hiragana&fit=1', 'マスを合わせるには、答えの言葉を入れてください'],
      ['kind=hiragana&cols=2&rows=2&phrase=' + encodeURIComponent('あいうえお'), '答えの言葉がマスの数より長くなっています'],
    ];
    for (const [link, text] of refusals) {
      const page = await open(link + '&seed=5&words=' + fruits);
      assert.equal(await message(page), text, link);
      assert.equal(await puzzle(page), null, link + ': no puzzle');
      assert.deepEqual(page.errors, [], link);
      await page.close();
    }

    // Typed in the form, the phrase is the kind's: a Latin one in the kind's case.
    const page = await open();
    await setForm(page, { words: 'CAT\nDOG', kind: 'lower', cols: 4, rows: 4 });
    await page.$eval('#phrase', (e) => { e.value = 'HI'; });
    await page.click('#fit');
    await page.click('#preview');
    const lower = await puzzle(page);
    assert.ok(lower && lower.phrase === 'hi' && lower.warning === null, JSON.stringify(lower));
    await page.close();

    // Too many cells left over: generation stops with the core's warning, its numbers the command's.
    if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
    const stopped = await open('kind=hiragana&seed=5&phrase=' + encodeURIComponent('あい') + '&words=' + fruits);
    const expected = command(scratch, FRUITS.slice(0, 2), ['--kind', 'hiragana', '--phrase', 'あい', '--seed', '5']);
    assert.match(expected.warning, /^答えの言葉より、のこるマスが\d+こ多くなります。マスを減らすか、言葉を増やしてください。$/);
    assert.deepEqual(await puzzle(stopped), expected);
    assert.equal(await message(stopped), expected.warning);
    await stopped.close();
  },
}, {
  name: 'answer phrase: a class set of three, every puzzle the command\'s, every answer sheet spelling the phrase',
  async run({ engine, scratch }, t) {
    if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
    const phrase = 'ありがとう';
    const fragment = 'kind=hiragana&seed=5&copies=3&fit=1&phrase=' + encodeURIComponent(phrase) +
      '&words=' + FRUITS.map(encodeURIComponent).join(',');
    const file = path.join(scratch, 'phrase-set.pdf');
    await engine.print(fragment, () => {}, file);
    assert.match(pdfInfo(file), /^Pages:\s+6$/m);
    const set = command(scratch, FRUITS, ['--kind', 'hiragana', '--phrase', phrase, '--fit', '--seed', '5', '--count', '3']);
    assert.equal(set.length, 3);
    for (let k = 0; k < 3; ++k) {
      assert.equal(set[k].phrase, phrase);
      const question = squeeze(pdfText(file, k + 1));
      const answer = squeeze(pdfText(file, k + 4));
      assert.ok(question.includes(squeeze(set[k].grid.join(''))), 'puzzle ' + (k + 1) + ' is the command\'s');
      assert.ok(question.includes('のこった文字を上から順に読むと？'), question);
      assert.ok(answer.includes(phrase), 'answer ' + (k + 1) + ' spells the phrase: ' + answer);
      assert.ok(!question.replace(squeeze(set[k].grid.join('')), '').includes(phrase), 'the question keeps its boxes empty');
    }
  },
}];
