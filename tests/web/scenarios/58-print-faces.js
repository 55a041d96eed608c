// 印刷 waits for the own faces its sheets need: a print asked for before they have come
// is laid out and handed to the browser only once they are there, never in the faces after
// them. The browser's print is replaced by a recorder, so every engine can say what it
// would have printed.
'use strict';

const assert = require('node:assert/strict');

const KANJI_PARTS = ['biz-ud-gothic-kanji.woff2', 'biz-ud-mincho-kanji.woff2'];

// The state of the own faces' kanji parts, by file.
const kanjiParts = (page) => page.evaluate((files) => {
  const states = {};
  for (const face of document.fonts) {
    const file = files.find((f) => face.family.includes(f.includes('mincho') ? 'Mincho Nazorio' : 'Gothic Nazorio') && /U\+4E00/i.test(face.unicodeRange));
    if (file) states[file] = face.status;
  }
  return states;
}, KANJI_PARTS);

module.exports = [{
  name: 'print: 印刷 waits for the faces its sheets need, and lays them out in them',
  async run({ open }) {
    // A kana sheet: its preview brings the kana parts of both faces, not the kanji parts.
    const page = await open('kind=hiragana&cols=8&rows=8&seed=4&words=' + encodeURIComponent('りんご') + ',' + encodeURIComponent('みかん'));
    assert.deepEqual(await kanjiParts(page), { [KANJI_PARTS[0]]: 'unloaded', [KANJI_PARTS[1]]: 'unloaded' });

    // What the browser would print, taken at the moment the page asks it to print.
    await page.evaluate(() => {
      window.printed = [];
      window.print = () => {
        const text = Array.from(document.querySelectorAll('#printPages text'), (t) => t.textContent).join('');
        window.printed.push({
          pages: document.querySelectorAll('#printPages > svg').length,
          inOwnFaces: ['BIZ UDGothic Nazorio', 'BIZ UDMincho Nazorio'].map((f) => document.fonts.check('16px "' + f + '"', text)),
          sheets: document.getElementById('printPages').innerHTML,
          hasSentence: text.includes('学習'),
        });
      };
    });
    // A sentence typed after the preview needs the kanji parts; 印刷 is pressed before they come.
    await page.$eval('#sentence2', (e) => { e.value = '漢字の学習'; });
    await page.click('#print');
    await page.waitForFunction(() => window.printed.length > 0);
    const [printed] = await page.evaluate(() => window.printed);
    assert.equal(printed.pages, 2, 'the question and the answer sheet');
    assert.ok(printed.hasSentence, 'the sheets hold the sentence typed after the preview');
    assert.deepEqual(printed.inOwnFaces, [true, true], 'every text of the sheets has its own faces loaded when printed');
    assert.deepEqual(await kanjiParts(page), { [KANJI_PARTS[0]]: 'loaded', [KANJI_PARTS[1]]: 'loaded' });
    assert.equal(await page.$eval('#number', (e) => e.value), '2', 'the print finished: the next number');
    assert.equal(await page.$eval('#print', (e) => e.disabled), false);

    // Laid out again now that nothing is missing, the sheets are the same: they were
    // measured in the faces they are drawn in.
    const again = await page.evaluate(() => {
      document.getElementById('number').value = '1';
      window.dispatchEvent(new Event('beforeprint'));
      const sheets = document.getElementById('printPages').innerHTML;
      window.dispatchEvent(new Event('afterprint'));
      return sheets;
    });
    assert.equal(again, printed.sheets);
    assert.equal((await page.evaluate(() => window.printed)).length, 1, 'one press, one print');
    await page.close();
  },
}];
