// The kanji grade: chosen in the form beside 教育漢字 or given by a link, the page's JSON is
// the command's with --grade, and the words' later kanji show under the preview. A link's
// grade that is no grade 1..6 is ignored, as other bad link values are.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { CLI, pageState, puzzle, message, setForm, assertValid } = require('../helpers');

module.exports = [{
  name: 'a kanji grade in the form and in the link gives nazorio-cli\'s JSON',
  async run({ open, scratch }, t) {
    if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
    const words = ['学校', '新潟', '鬱'];
    const wordFile = path.join(scratch, 'grade-words.txt');
    fs.writeFileSync(wordFile, words.join('\n') + '\n');
    const cli = (seed, grade) => {
      const args = ['--kind', 'kanji', '--cols', '8', '--rows', '8', '--seed', seed, ...(grade ? ['--grade', grade] : []), wordFile];
      const run = spawnSync(CLI, args, { encoding: 'utf8' });
      assert.equal(run.status, 0, run.stderr);
      return JSON.parse(run.stdout);
    };
    const link = (grade) => 'kind=kanji&cols=8&rows=8&seed=77' + (grade === null ? '' : '&grade=' + grade) +
      '&words=' + words.map(encodeURIComponent).join(',');
    const later = (page) => page.$eval('#laterKanji', (e) => (e.hidden ? '' : e.textContent));

    const linked = await open(link('2'));
    const shown = await puzzle(linked);
    assert.deepEqual(shown, cli('77', '2'));
    assert.deepEqual(shown.laterKanji, [{ kanji: '潟', grade: 4 }, { kanji: '鬱', grade: null }]);
    assertValid(shown, 'grade 2');
    assert.equal(await later(linked), '2年までに習わない漢字: 潟（4年）、鬱（表にない）');
    assert.equal(await linked.$eval('#grade', (e) => e.value + (e.disabled ? ' disabled' : '')), '2');
    assert.match(await linked.url(), /&grade=2&/);
    await linked.close();

    const page = await open();
    await setForm(page, { words: words.join('\n'), cols: 8, rows: 8, kind: 'hiragana' });
    await page.evaluate(() => document.querySelector('input[name="kind"][value="2"]').dispatchEvent(new Event('change')));
    assert.equal(await page.$eval('#grade', (e) => e.disabled), true, 'no grade for hiragana');
    await page.click('input[name="kind"][value="4"]');
    assert.equal(await page.$eval('#grade', (e) => e.disabled), false);
    await page.$eval('#grade', (e) => { e.value = '5'; e.dispatchEvent(new Event('change')); });
    await page.click('#preview');
    const seed = await page.evaluate(pageState, 'seed');
    assert.deepEqual(await puzzle(page), cli(seed, '5'));
    assert.equal(await later(page), '5年までに習わない漢字: 鬱（表にない）');
    await page.close();

    for (const bad of ['0', '7', 'x', '-1', '']) {
      const opened = await open(link(bad));
      assert.deepEqual(await puzzle(opened), cli('77', null), 'grade=' + bad);
      assert.equal(await later(opened), '');
      assert.equal(await message(opened), '');
      await opened.close();
    }
  },
}];
