// Word files from anywhere: UTF-16 as spreadsheets and editors save "Unicode text", a
// file that is no text refused by name, and saving for Windows or for Macs and iPads.
// Which bytes give which text is the core's to test; here, that the page passes it on.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { message } = require('../helpers');

const memo = (page) => page.$eval('#words', (e) => e.value);

// A select set as a person would: its value, then the change the page hears.
const choose = (page, selector, value) => page.$eval(selector, (e, v) => {
  e.value = v;
  e.dispatchEvent(new Event('input', { bubbles: true }));
  e.dispatchEvent(new Event('change', { bubbles: true }));
}, value);

module.exports = [{
  name: 'word files: UTF-16 files load; a file holding NUL bytes is refused by name',
  async run({ open, scratch }) {
    const page = await open();
    // Loads `bytes` as the file `name`; resolves once the memo or the message changed.
    async function load(name, bytes) {
      const file = path.join(scratch, name);
      fs.writeFileSync(file, bytes);
      await page.$eval('#words', (e) => { e.value = ''; });
      await page.uploadFile('#loadFile', file);
      await page.waitForFunction(() => document.getElementById('words').value !== '' || !document.getElementById('message').hidden);
    }
    const words = 'りんご\r\n上着\r\nCAT\r\n';
    const le = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(words, 'utf16le')]);
    const be = Buffer.from(le);
    be.swap16();
    for (const [name, bytes] of [['le.txt', le], ['be.txt', be]]) {
      await load(name, bytes);
      assert.equal(await message(page), '', name);
      assert.equal(await memo(page), 'りんご\n上着\nCAT\n', name);
    }

    const sheet = path.join(scratch, '点数.xlsx');
    fs.writeFileSync(sheet, Buffer.from('PK\x03\x04\x00\x00CAT', 'latin1'));
    await page.uploadFile('#loadFile', sheet);
    await page.waitForFunction(() => !document.getElementById('message').hidden);
    assert.equal(await message(page), 'ファイル "点数.xlsx" はテキストファイルではないため読めません。' +
      'ことばを1行に1つずつ書いたテキストファイル（シフトJIS、UTF-8、UTF-16）を選んで下さい');
    assert.equal(await memo(page), 'りんご\n上着\nCAT\n', 'the memo keeps what it held');
    await page.close();
  },
}, {
  name: 'word files: ﾃﾞｰﾀ保存 writes Shift_JIS for Windows unless UTF-8 is chosen',
  async run({ engine, open }) {
    const page = await open();
    const options = await page.$$eval('#saveEncoding option', (l) => l.map((o) => [o.value, o.textContent, o.selected]));
    assert.deepEqual(options, [['sjis', 'Windows用 (Shift_JIS)', true], ['utf8', 'UTF-8', false]]);

    const save = async () => {
      const saved = await engine.download(page, () => page.click('#save'));
      assert.equal(saved.savedAs, '隠し文字データ.txt');
      return saved;
    };
    await page.$eval('#words', (e) => { e.value = 'りんご\n〜ABC'; });
    assert.deepEqual(await save(), Buffer.from('82e882f182b20d0a8160414243', 'hex'));
    await choose(page, '#saveEncoding', 'utf8');
    assert.deepEqual(await save(), Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from('りんご\r\n～ABC', 'utf8')]));

    // A character code page 932 lacks is refused in UTF-8 too: the words are for the sheets.
    await page.$eval('#words', (e) => { e.value = '𠮷野家'; });
    await page.click('#save');
    assert.equal(await message(page), '隠し文字データの1行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません');
    await page.close();
  },
}];
