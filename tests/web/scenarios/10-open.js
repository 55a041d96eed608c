// Opening the page and its first preview.
'use strict';

const assert = require('node:assert/strict');
const { puzzle, darkCanvasPixels } = require('../helpers');

module.exports = [{
  name: 'opens from disk with no console error; typed words and プレビュー draw an answer sheet',
  async run({ engine, open, check }, t) {
    t.diagnostic(engine.name);
    const page = await open();
    assert.equal(await page.title(), 'ナゾリオ');
    assert.equal(await page.$eval('#print', (b) => b.disabled), true);
    assert.equal(await darkCanvasPixels(page), 0);

    await page.type('#words', 'CAT\nDOG\nBIRD');
    await page.click('#preview');
    const p = await puzzle(page);
    assert.deepEqual(p.words, ['CAT', 'DOG', 'BIRD']);
    assert.equal(p.answers.length, 3);
    assert.equal(p.warning, null);
    assert.ok(await darkCanvasPixels(page) > 500, 'the preview shows a sheet');
    assert.equal(await page.$eval('#print', (b) => b.disabled), false);
    assert.match(await page.url(), /seed=\d+/);
    assert.match(await page.url(), /words=CAT,DOG,BIRD/);
    assert.deepEqual(page.errors, [], 'no script error and no blocked content');

    await check('no request leaves the machine', 'requests', () => {
      assert.ok(page.requests.some((url) => url.endsWith('/nazorio-core.js')), 'the engine reports the page\'s own requests');
      for (const url of page.requests) assert.match(url, /^(file|data|about):/, url);
    });
    await page.close();
  },
}];
