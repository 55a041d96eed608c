// Accessibility: axe-core's rules (WCAG 2.2 A and AA, and its best practices) over the page
// in each state a teacher meets, what a screen reader is told, and the page by keyboard alone.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const { message, pageState, puzzle, setForm } = require('../helpers');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const RULES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

// axe-core's violations, one line each with the elements at fault. The driver runs it as
// a function of its own: the page's CSP allows no script of the page's own making.
async function violations(page) {
  await page.evaluate(new Function(AXE));
  return page.evaluate((tags) => window.axe.run(document, { runOnly: tags, resultTypes: ['violations'] })
    .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '))), RULES);
}

const said = (page) => page.evaluate(() => ({
  label: document.getElementById('sheet').getAttribute('aria-label'),
  announced: document.getElementById('announce').textContent,
}));

module.exports = [{
  name: 'axe finds no violation at the start, after a preview, a warning, an error, and in the print layout; the preview and messages are said',
  async run({ open, check, engine }) {
    const page = await open();
    assert.deepEqual(await violations(page), [], 'at the start');
    assert.equal((await said(page)).label, 'プレビューはまだありません');

    await page.type('#words', 'CAT\nDOG\nBIRD');
    await page.click('#preview');
    await page.evaluate(pageState, 'drawn');
    assert.deepEqual(await violations(page), [], 'after a preview');
    assert.deepEqual(await said(page), { label: 'プレビュー（解答）: 15×15マス、英語(半角英大)、隠し文字3語', announced: '' });

    // A warning: shown, announced through the live region, and part of what the preview says.
    await setForm(page, { words: 'ABCDEF\nGH', cols: 3, rows: 3, kind: 'lower' });
    await page.click('#preview');
    const { warning } = await puzzle(page);
    assert.ok(warning);
    assert.deepEqual(await violations(page), [], 'after a warning');
    const warned = await said(page);
    assert.equal(warned.announced, await message(page));
    assert.equal(warned.label, 'プレビュー（解答）: 3×3マス、英語(半角英小)、隠し文字2語。' + warning.replace(/\s+/g, ' ').trim());
    assert.equal(await page.$eval('#announce', (e) => [e.getAttribute('role'), e.getAttribute('aria-atomic')].join()), 'alert,true');

    // An error: announced; a preview after it says nothing again.
    await setForm(page, { words: 'りんご\nねこ😀' });
    await page.click('#preview');
    assert.match((await said(page)).announced, /U\+1F600/);
    assert.deepEqual(await violations(page), [], 'after an error');
    await setForm(page, { words: 'CAT' });
    await page.click('#preview');
    assert.equal((await said(page)).announced, '');

    // The print layout: the sheets the page prints, as the browser lays them out to print.
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    assert.ok(await page.$eval('#printPages', (e) => e.querySelectorAll('svg').length) >= 2, 'the sheets are made');
    await check('the print media\'s layout', 'printMedia', async () => {
      await page.emulatePrint(true);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('form')).display), 'none');
      assert.deepEqual(await violations(page), [], 'in the print layout');
      await page.emulatePrint(false);
    });
    if (engine.cannot.printMedia) {
      // The sheets on the screen as the print style shows them, through the style's own rules.
      await page.evaluate(() => {
        document.getElementById('form').style.display = 'none';
        document.getElementById('printPages').style.display = 'block';
      });
      assert.deepEqual(await violations(page), [], 'the print pages shown');
    }
    await page.close();
  },
}, {
  name: 'keyboard alone: Tab reaches every control in the form\'s order, each with a visible focus ring, and Enter previews',
  async run({ open, check, engine }) {
    const page = await open();
    await page.type('#words', 'CAT\nDOG');
    await page.click('#preview');
    await page.evaluate(pageState, 'drawn');
    // Every control a keyboard should reach, in the document's order: a radio group is
    // one stop (its checked button), a disabled or hidden control none.
    const expected = await page.evaluate(() => Array.from(document.querySelectorAll('input, select, textarea, button, a[href], [tabindex]'))
      .filter((e) => !e.disabled && e.type !== 'hidden' && e.getClientRects().length > 0 && e.tabIndex >= 0)
      .filter((e) => e.type !== 'radio' || e.checked)
      .map((e) => e.id || e.name + '=' + e.value));
    assert.ok(expected.length > 25, expected.join(' '));
    await page.evaluate(() => document.getElementById(document.querySelector('input, textarea').id).focus());
    const reached = [];
    for (let k = 0; k < expected.length - (engine.cannot.colorByKeyboard ? 1 : 0); ++k) {
      if (k > 0) await page.press('Tab');
      reached.push(await page.evaluate(() => {
        const e = document.activeElement;
        const style = getComputedStyle(e);
        const ring = style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2;
        return (e.id || e.name + '=' + e.value) + (ring ? '' : ' (no focus ring of 2 px)');
      }));
    }
    // Desktop WebKit never gives a colour input keyboard focus (iPad WebKit does).
    await check('the colour is reached by Tab', 'colorByKeyboard', () => assert.ok(reached.includes('color'), reached.join(' ')));
    assert.deepEqual(reached, engine.cannot.colorByKeyboard ? expected.filter((e) => e !== 'color') : expected);

    const seed = await page.evaluate(pageState, 'seed');
    await page.evaluate(() => document.getElementById('preview').focus());
    await page.press('Enter');
    await page.waitForFunction((before) => {
      const state = {};
      document.dispatchEvent(new CustomEvent('nazorio-state', { detail: state }));
      return state.seed !== before;
    }, seed);
    await page.close();
  },
}];
