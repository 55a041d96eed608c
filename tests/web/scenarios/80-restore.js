// Nothing typed is lost: the form is kept in the browser's storage as it is typed and is
// back when the page is opened again without a link; a link's own values win over it; and
// storage that is refused, full or damaged costs the restore and nothing else.
'use strict';

const assert = require('node:assert/strict');
const { message, pageState, puzzle } = require('../helpers');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const SETTLE_MS = 1000;  // longer than the page waits after typing before it writes the form

// The fields a teacher sets, read back.
const formOf = (page) => page.evaluate(() => {
  const e = (id) => document.getElementById(id);
  const radio = (name) => document.querySelector('input[name="' + name + '"]:checked').value;
  return {
    words: e('words').value, sentence2: e('sentence2').value, cols: e('cols').value, colsRange: e('colsRange').value,
    kind: radio('kind'), grade: e('grade').value + (e('grade').disabled ? ' disabled' : ''), list: radio('list'),
    naname: e('naname').checked, number: e('number').value, face: e('face').value,
  };
});
const DEFAULTS = {
  words: '', sentence2: '', cols: '15', colsRange: '15', kind: '0', grade: '0 disabled', list: '0',
  naname: true, number: '1', face: 'ＭＳ ゴシック',
};

// Types a teacher's form: keys where a teacher types, clicks where a teacher clicks, and
// the memo's 英小→英大 over what was typed.
async function typeForm(page) {
  await page.type('#words', 'gakkou\nねこ');
  await page.click('#toUpper');
  await page.type('#sentence2', 'なまえ');
  await page.$eval('#cols', (e) => { e.value = ''; });
  await page.type('#cols', '12');
  await page.click('input[name="kind"][value="4"]');
  await page.$eval('#grade', (e) => { e.value = '3'; e.dispatchEvent(new Event('change', { bubbles: true })); });
  await page.click('input[name="list"][value="1"]');
  await page.click('#naname');
  await page.$eval('#number', (e) => { e.value = ''; });
  await page.type('#number', '7');
  await page.$eval('#face', (e) => { e.value = 'ＭＳ 明朝'; e.dispatchEvent(new Event('change', { bubbles: true })); });
}
const TYPED = {
  words: 'GAKKOU\nねこ', sentence2: 'なまえ', cols: '12', colsRange: '12', kind: '4', grade: '3', list: '1',
  naname: false, number: '7', face: 'ＭＳ 明朝',
};

module.exports = [{
  name: 'the typed form comes back when the page is opened again without a link',
  async run({ open }) {
    const first = await open();
    assert.deepEqual(await formOf(first), DEFAULTS);
    await typeForm(first);
    assert.deepEqual(await formOf(first), TYPED);
    // Kept as it is typed, before the page is left.
    await sleep(SETTLE_MS);
    const kept = await first.evaluate(() => JSON.parse(localStorage.getItem('nazorio.form')).values);
    assert.equal(kept.words, TYPED.words);
    assert.equal(kept.face, TYPED.face);
    await first.close();

    const again = await open('', { stored: true });
    assert.deepEqual(await formOf(again), TYPED);
    assert.equal(await message(again), '');
    // The restored form is the one a preview reads, the print number included.
    await again.click('#preview');
    await again.evaluate(pageState, 'drawn');
    const url = await again.url();
    for (const part of ['kind=kanji', 'cols=12', 'number=7', 'grade=3', 'dirs=tate,yoko', 's2=' + encodeURIComponent('なまえ'),
      'list=hide', 'font=' + encodeURIComponent('ＭＳ 明朝'), 'words=GAKKOU,' + encodeURIComponent('ねこ')]) {
      assert.ok(url.includes(part), part + ' in ' + url);
    }
    assert.deepEqual(again.errors, []);

    // Typed and left at once: kept as the page is left.
    await again.$eval('#words', (e) => { e.value = ''; });
    await again.type('#words', 'いぬ');
    await again.close();
    const third = await open('', { stored: true });
    assert.equal(await third.$eval('#words', (e) => e.value), 'いぬ');
    await third.click('#clear');
    await third.close();
    const cleared = await open('', { stored: true });
    assert.equal(await cleared.$eval('#words', (e) => e.value), '', 'ｸﾘｱﾃﾞｰﾀ\'s empty memo is what is kept');
    assert.deepEqual(cleared.errors, []);
    await cleared.close();
  },
}, {
  name: 'a link opens with its own values alone and leaves the kept form as it was',
  async run({ open }) {
    const page = await open();
    await typeForm(page);
    await page.close();

    const link = 'kind=katakana&cols=9&rows=9&seed=5&words=' + encodeURIComponent('リンゴ');
    const linked = await open(link, { stored: true });
    assert.deepEqual(await formOf(linked), Object.assign({}, DEFAULTS, { words: 'リンゴ', kind: '3', cols: '9', colsRange: '9' }));
    assert.deepEqual((await puzzle(linked)).words, ['リンゴ']);
    await linked.close();

    const plain = await open('', { stored: true });
    assert.deepEqual(await formOf(plain), TYPED);
    await plain.close();
  },
}, {
  name: 'storage refused, full or damaged costs the restore only: no message, no console error',
  async run({ open, check }) {
    const works = async (page, what) => {
      await page.type('#words', 'CAT\nDOG');
      await sleep(SETTLE_MS);
      await page.click('#preview');
      assert.deepEqual((await puzzle(page)).words, ['CAT', 'DOG'], what);
      assert.equal(await message(page), '', what);
      assert.deepEqual(page.errors, [], what);
    };

    await check('refused from the start (private mode, site data blocked)', 'refuseStorage', async () => {
      const page = await open('', { refuseStorage: true });
      await works(page, 'refused');
      await page.close();
    });

    // Full: every write is refused with the error a full storage gives.
    const full = await open();
    await full.evaluate(() => {
      Storage.prototype.setItem = function () { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    await works(full, 'full');
    await full.close();
    const afterFull = await open('', { stored: true });
    assert.equal(await afterFull.$eval('#words', (e) => e.value), '', 'nothing was kept');
    await afterFull.close();

    // Damaged, or from another page: only values of a field's own shape come back.
    const damaged = [
      ['not JSON', '{"version":1,', {}],
      ['another version', JSON.stringify({ version: 99, values: { words: 'X' } }), {}],
      ['no values', JSON.stringify({ version: 1, values: null }), {}],
      ['values of the wrong shape', JSON.stringify({ version: 1, values: {
        words: ['A'], cols: 12, naname: 'no', 'radio:kind': '9', face: '<b>x</b>', grade: '7', number: '8',
        unknown: 'z',
      } }), { number: '8' }],
    ];
    for (const [what, text, expected] of damaged) {
      const writer = await open();
      await writer.evaluate((t) => { localStorage.setItem('nazorio.form', t); }, text);
      await writer.close();
      const page = await open('', { stored: true });
      assert.deepEqual(await formOf(page), Object.assign({}, DEFAULTS, expected), what);
      assert.equal(await message(page), '', what);
      assert.deepEqual(page.errors, [], what);
      await page.close();
    }
  },
}];
