// The page's own faces: not fetched on opening, each part fetched for the first sheet that
// needs it, and embedded in the printed PDF; a character beyond them falls back.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { pageState } = require('../helpers');

const OWN = ['BIZUDGothic-Nazorio', 'BIZUDMincho-Nazorio'];

// The fonts a PDF embeds, by name without the subset tag: pdffonts' first column.
function pdfFonts(file) {
  const lines = execFileSync('pdffonts', [file], { encoding: 'utf8' }).split('\n').slice(2).filter(Boolean);
  return new Set(lines.map((l) => l.split(/\s+/)[0].replace(/^[A-Z]{6}\+/, '')));
}

const faces = (page) => page.requests.filter((url) => /\.woff2$/.test(url)).map((url) => path.basename(url)).sort();
const ownFaceStatus = (page) => page.evaluate(() =>
  Array.from(document.fonts).map((f) => f.family.replace(/"/g, '') + ' ' + f.status).filter((f) => f.includes(' Nazorio ')).sort());

module.exports = [{
  name: 'own faces: not fetched on opening, each part fetched for the sheet that needs it, embedded in print',
  async run({ engine, open, scratch, check }) {
    const page = await open();
    await new Promise((resolve) => setTimeout(resolve, 300));  // time for anything a load would fetch
    await check('nothing fetched before a preview', 'requests', () => assert.deepEqual(faces(page), []));
    const unloaded = ['BIZ UDGothic Nazorio unloaded', 'BIZ UDGothic Nazorio unloaded', 'BIZ UDMincho Nazorio unloaded', 'BIZ UDMincho Nazorio unloaded'];
    assert.deepEqual(await ownFaceStatus(page), unloaded);

    // Latin letters and kana: the parts every sheet draws, not the kanji.
    await page.$eval('#words', (e) => { e.value = 'りんご\nみかん\nがっこう'; });
    await page.click('#preview');
    await page.evaluate(pageState, 'drawn');
    await check('a kana sheet fetches the kana parts alone', 'requests', () =>
      assert.deepEqual(faces(page), ['biz-ud-gothic.woff2', 'biz-ud-mincho.woff2']));

    // A kanji sheet brings the kanji parts; preparing the print fetches nothing more.
    await page.click('input[name="kind"][value="4"]');
    await page.$eval('#words', (e) => { e.value = '学校\n先生'; });
    await page.click('#preview');
    await page.evaluate(pageState, 'drawn');
    await check('a kanji sheet fetches the kanji parts', 'requests', () =>
      assert.deepEqual(faces(page), ['biz-ud-gothic-kanji.woff2', 'biz-ud-gothic.woff2', 'biz-ud-mincho-kanji.woff2', 'biz-ud-mincho.woff2']));
    assert.deepEqual(await ownFaceStatus(page), unloaded.map((s) => s.replace('unloaded', 'loaded')));
    await page.evaluate(() => { window.dispatchEvent(new Event('beforeprint')); });
    assert.ok(await page.$eval('#printPages', (e) => e.childElementCount) > 0, 'the sheets are ready to print');
    await page.evaluate(() => { window.dispatchEvent(new Event('afterprint')); });
    await check('each part fetched once', 'requests', () => assert.equal(faces(page).length, 4, faces(page).join(' ')));
    await page.close();

    // Every text of the sheet, grid, captions and list alike, is in one of the two.
    const file = path.join(scratch, 'kanji.pdf');
    await engine.print('kind=kanji&seed=5&words=' + encodeURIComponent('学校') + ',' + encodeURIComponent('先生'), () => {}, file);
    assert.deepEqual([...pdfFonts(file)].sort(), OWN);
  },
}, {
  name: 'own faces: a word beyond the subsets still prints, from a face after them',
  async run({ engine, scratch }) {
    // 鬱 is no school kanji: the subsets lack it.
    const file = path.join(scratch, 'beyond.pdf');
    await engine.print('kind=hiragana&cols=8&rows=8&seed=3&words=' + encodeURIComponent('鬱ぎ') + ',' + encodeURIComponent('ねこ'), () => {}, file);
    const fonts = pdfFonts(file);
    for (const own of OWN) assert.ok(fonts.has(own), own + ' in ' + [...fonts]);
    assert.ok(fonts.size > OWN.length, 'a face beyond the own two: ' + [...fonts]);
    assert.match(execFileSync('pdftotext', ['-f', '1', '-l', '1', file, '-'], { encoding: 'utf8' }), /鬱/);
  },
}];
