// The form's messages, its conversions and a link's text: the page's own logic in each engine.
'use strict';

const assert = require('node:assert/strict');
const { message, puzzle, setForm } = require('../helpers');

module.exports = [{
  name: 'every warning and error appears in the page in the window\'s wording',
  async run({ open }) {
    const page = await open();
    // Which text a warning has is the core's to test; the page shows the one its puzzle
    // carries, its CR LF as a line break.
    const warnings = [
      { words: 'ABCDEF', cols: 3, rows: 3 },
      { words: 'ABCDEF', cols: 10, rows: 3, dirs: ['tate', 'naname'] },
      { words: 'ABCDEF', cols: 3, rows: 10, dirs: ['yoko'] },
      { words: 'AB', dirs: [] },
      { words: 'AB\nCD\nEF', cols: 2, rows: 2 },
    ];
    const shown = new Set();
    for (const form of warnings) {
      await setForm(page, form);
      await page.click('#preview');
      const { warning } = await puzzle(page);
      assert.ok(warning, JSON.stringify(form));
      assert.equal(await message(page), warning.replace(/\r\n/g, '\n'), JSON.stringify(form));
      shown.add(warning);
    }
    assert.equal(shown.size, warnings.length, 'each form stops with a warning of its own');
    assert.equal(await message(page),
      '1000回試行しましたが、適切な組み合わせが見つかりませんでした。\n\nマスの数の設定を変更するか、再試行して下さい。');

    await setForm(page, { words: 'りんご\nねこ😀' });
    await page.click('#preview');
    assert.equal(await message(page), '隠し文字データの2行目の「😀」(U+1F600)はシフトJISにない文字のため使えません');

    await setForm(page, { words: 'CAT' });
    await page.click('#preview');
    assert.equal(await message(page), '');
    await page.$eval('#sentence2', (e) => { e.value = '𠮷のもじ'; });
    await page.click('#preview');
    assert.equal(await message(page), '問題文の2行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません');
    await page.$eval('#sentence2', (e) => { e.value = ''; });

    await page.$eval('#number', (e) => { e.value = '3a'; });
    await page.click('#print');
    assert.equal(await message(page), "'3a' は整数ではありません");
    assert.equal(await page.$eval('#number', (e) => e.value), '3a', 'the number keeps what was typed');

    await page.$eval('#cols', (e) => { e.value = ''; });
    await page.type('#cols', 'x');
    assert.equal(await message(page), "'x' は整数ではありません");
    assert.equal(await page.$eval('#colsRange', (e) => e.value), '15');
    await page.$eval('#cols', (e) => { e.value = ''; });
    await page.type('#cols', '75');
    assert.equal(await page.$eval('#colsRange', (e) => e.value), '50');
    assert.equal(await page.$eval('#cols', (e) => e.value), '50');
    await page.close();

    // A link whose seed is none: the core says so, in Japanese, and makes no puzzle.
    for (const seed of ['12a', '18446744073709551616', '-1']) {
      const opened = await open('seed=' + seed + '&words=CAT');
      assert.equal(await message(opened), 'リンクのseed「' + seed + '」は0から18446744073709551615までの整数ではありません');
      assert.equal(await puzzle(opened), null);
      await opened.close();
    }
  },
}, {
  name: 'the four conversions work line by line on the memo',
  async run({ open }) {
    const page = await open();
    const cases = [
      ['#toLower', 'ABC xyz\nＡＢＣ', 'abc xyz\nａｂｃ'],
      ['#toUpper', 'abc\nあいう', 'ABC\nあいう'],
      ['#hiraToKata', 'りんご\nabc\n', 'リンゴ\nabc\n'],
      ['#kataToHira', 'リンゴ\nヴ', 'りんご\nヴ'],
    ];
    for (const [button, before, expected] of cases) {
      await page.$eval('#words', (e, v) => { e.value = v; }, before);
      await page.click(button);
      assert.equal(await page.$eval('#words', (e) => e.value), expected, button);
    }
    await page.click('#clear');
    assert.equal(await page.$eval('#words', (e) => e.value), '');
    await page.close();
  },
}, {
  name: 'a link\'s text stays text: markup in the fragment makes no element',
  async run({ open, check }) {
    const markup = '<img src=x onerror="document.title=1">';
    const page = await open('words=' + encodeURIComponent(markup) + '&s1=' + encodeURIComponent(markup) +
      '&cols=9999&kind=nonsense&seed=notanumber&font=' + encodeURIComponent('x;}body{display:none'));
    assert.equal(await page.$$eval('img', (l) => l.length), 0);
    assert.equal(await page.$eval('#words', (e) => e.value), markup);
    assert.equal(await page.$eval('#cols', (e) => e.value), '50');
    assert.equal(await page.$eval('#face', (e) => e.value), 'ＭＳ ゴシック');
    await check('no request leaves the machine', 'requests', () => {
      for (const url of page.requests) assert.match(url, /^(file|data|about):/, url);
    });
    await page.close();
  },
}];
