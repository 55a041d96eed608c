// Word-list files: read through the page's file picker, saved as the browser downloads them.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { message } = require('../helpers');

module.exports = [{
  name: 'word-list files: code page 932 and UTF-8 load, and save as code page 932 with CR LF',
  async run({ engine, open, scratch }) {
    const page = await open();
    const memo = 'りんご\n～①ＡＢＣ\n  blank  \n\nカタカナ\n';
    const cp932 = execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: memo.replace(/\n/g, '\r\n') });
    const files = {
      'cp932.txt': cp932,
      'lf-only.txt': execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: memo }),
      'utf8.txt': Buffer.from(memo, 'utf8'),
      'utf8-bom.txt': Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(memo.replace(/\n/g, '\r'), 'utf8')]),
    };
    for (const [name, bytes] of Object.entries(files)) {
      const file = path.join(scratch, name);
      fs.writeFileSync(file, bytes);
      await page.$eval('#words', (e) => { e.value = ''; });
      await page.uploadFile('#loadFile', file);
      await page.waitForFunction(() => document.getElementById('words').value !== '');
      assert.equal(await page.$eval('#words', (e) => e.value), memo, name);

      const saved = await engine.download(page, () => page.click('#save'));
      assert.deepEqual(saved, cp932, name + ' saved');
    }

    await page.$eval('#words', (e) => { e.value = 'りんご\n𠮷野家'; });
    await page.click('#save');
    assert.equal(await message(page), '隠し文字データの2行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません');
    await page.close();
  },
}];
