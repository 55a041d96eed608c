// A link a teacher can share: リンクをコピー copies the address bar's link, which opened
// anywhere makes the same puzzle; where the clipboard is refused the link waits selected
// in a box. And a hostile link puts nothing but text into the page.
'use strict';

const assert = require('node:assert/strict');
const { message, pageState, puzzle } = require('../helpers');

const COPIED = 'リンクをコピーしました。';
const SELECTED = 'リンクを選びました。Ctrl+C（Macでは⌘C）でコピーして下さい。';
const fragmentOf = (href) => href.slice(href.indexOf('#') + 1);

module.exports = [{
  name: 'リンクをコピー: the address bar\'s link is copied, and opened anew it makes the same puzzle',
  async run({ engine, open }) {
    const page = await open();
    assert.equal(await page.$eval('#copyLink', (b) => b.disabled), true, 'no link to copy before a preview');
    assert.deepEqual(await page.$eval('#linkNote', (p) => [p.textContent, p.getClientRects().length > 0]),
      ['コピーしたリンクをほかの端末で開くと、同じ問題ができます。', true]);

    await page.type('#words', 'CAT\nDOG');
    await page.click('#preview');
    await page.evaluate(pageState, 'drawn');
    assert.equal(await page.$eval('#copyLink', (b) => b.disabled), false);
    // Changed after the preview: the sheet would print it, so the link carries it too.
    await page.type('#sentence2', 'なまえ');
    await page.click('#copyLink');
    await page.waitForFunction(() => !document.getElementById('message').hidden);
    const href = await page.url();
    assert.ok(href.includes('&s2=' + encodeURIComponent('なまえ')), href);
    assert.equal(await message(page), COPIED);
    assert.equal(await page.$eval('#linkText', (b) => b.hidden), true, 'no box when the clipboard took it');
    assert.equal(await engine.readClipboard(page), href);
    const shown = await puzzle(page);
    assert.deepEqual(page.errors, []);
    await page.close();

    const elsewhere = await open(fragmentOf(href));
    assert.deepEqual(await puzzle(elsewhere), shown);
    assert.equal(await elsewhere.$eval('#sentence2', (e) => e.value), 'なまえ');
    assert.equal(await elsewhere.url(), href);
    await elsewhere.close();
  },
}, {
  name: 'where the clipboard is refused, the link waits selected in a box of its own',
  async run({ open }) {
    const refusals = [
      ['the clipboard refuses', () => {
        Object.defineProperty(navigator, 'clipboard', { configurable: true, value: {
          writeText: () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError')),
        } });
      }],
      ['no clipboard (an address the browser does not trust, an old browser)', () => {
        Object.defineProperty(navigator, 'clipboard', { configurable: true, value: undefined });
      }],
    ];
    for (const [what, refuse] of refusals) {
      const page = await open('seed=5&words=CAT,DOG');
      assert.equal(await page.$eval('#copyLink', (b) => b.disabled), false, what + ': a link\'s puzzle can be shared');
      await page.evaluate(refuse);
      await page.click('#copyLink');
      await page.waitForFunction(() => !document.getElementById('message').hidden);
      const href = await page.url();
      const box = await page.$eval('#linkText', (b) => ({
        shown: !b.hidden && b.getClientRects().length > 0, value: b.value, focused: document.activeElement === b,
        selected: [b.selectionStart, b.selectionEnd], readOnly: b.readOnly,
      }));
      assert.deepEqual(box, { shown: true, value: href, focused: true, selected: [0, href.length], readOnly: true }, what);
      assert.ok([COPIED, SELECTED].includes(await message(page)), what);
      assert.deepEqual(page.errors, [], what);
      await page.close();
    }
  },
}, {
  name: 'a hostile link puts no element, script or dialog into the page',
  async run({ open }) {
    const shape = (page) => page.evaluate(() => Array.from(document.querySelectorAll('*'), (e) => e.tagName + '#' + e.id).join(' '));
    const clean = await open();
    const expected = await shape(clean);
    await clean.close();

    // Each would set window.pwned (and open a dialog, which would stop the page) if it ran.
    const payload = '"><img src=x onerror="window.pwned=1;alert(1)"><script>window.pwned=1;alert(1)</script>' +
      '<svg onload="window.pwned=1"></svg><iframe src="javascript:parent.pwned=1"></iframe>';
    const enc = encodeURIComponent;
    const links = [
      'seed=5&words=' + enc(payload) + ',' + enc('</textarea><b>x</b>') + '&s1=' + enc(payload) + '&s2=' + enc(payload),
      ['kind', 'cols', 'rows', 'dirs', 'number', 'grade', 'copies', 'list', 'font', 'color', 'seed'].map((k) => k + '=' + enc(payload)).join('&'),
      'words=' + payload + '&s1=' + payload,
      payload,
      'seed=' + enc('javascript:window.pwned=1') + '&words=' + enc('javascript:window.pwned=1'),
    ];
    for (const link of links) {
      const page = await open(link);
      await page.evaluate(pageState, 'drawn');
      assert.equal(await shape(page), expected, link);
      assert.equal(await page.evaluate(() => typeof window.pwned), 'undefined', link);
      assert.equal(await page.title(), 'ナゾリオ', link);
      assert.deepEqual(page.errors, [], link);
      await page.close();
    }
  },
}];
