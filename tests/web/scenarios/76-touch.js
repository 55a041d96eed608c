// Fingers on a phone and a tablet: the main path by touch, every control a finger's size,
// nothing wider than the screen, the preview in view and as large as the screen allows.
'use strict';

const assert = require('node:assert/strict');
const { puzzle, darkCanvasPixels } = require('../helpers');

const SCREENS = [
  { name: 'phone 390 x 844', width: 390, height: 844, phone: true },
  { name: 'tablet upright 820 x 1180', width: 820, height: 1180 },
  { name: 'tablet sideways 1180 x 820', width: 1180, height: 820 },
];

// Each visible control's target: a radio button or check box with its label, any other
// control itself. Those under 44 x 44 CSS px, and text fields under 16 px type.
function faults() {
  const found = [];
  for (const e of document.querySelectorAll('input, select, textarea, button')) {
    if (e.type === 'hidden' || e.getClientRects().length === 0) continue;
    const name = e.id || e.name + '=' + e.value;
    const target = e.type === 'radio' || e.type === 'checkbox' ? e.closest('label') : e;
    if (!target) { found.push(name + ': no label around it'); continue; }
    const box = target.getBoundingClientRect();
    if (box.width < 43.5 || box.height < 43.5) found.push(name + ': ' + Math.round(box.width) + ' x ' + Math.round(box.height));
    const text = e.tagName !== 'INPUT' || ['text', 'number', 'search', 'email', 'url', 'tel', 'password'].includes(e.type);
    if (text && parseFloat(getComputedStyle(e).fontSize) < 16) found.push(name + ': ' + getComputedStyle(e).fontSize + ' type');
  }
  return found;
}

module.exports = [{
  name: 'touch: on a phone and a tablet, type words, tap プレビュー; 44 px controls, no sideways scrolling, the preview in view',
  async run({ open, check, engine }) {
    for (const screen of SCREENS) {
      // Without a touch screen a tablet's window is a desktop's: only a phone's width alone
      // makes the page a finger's.
      await check(screen.name, screen.phone ? null : 'touch', async () => {
        const page = await open();
        await page.setViewport({ width: screen.width, height: screen.height, touch: !engine.cannot.touch });
        await page.tap('#words');
        await page.type('#words', 'りんご\nみかん\nぶどう');
        await page.tap('input[name="kind"][value="2"]');
        assert.deepEqual(await page.evaluate(faults), [], 'controls a finger can use');
        await page.tap('#preview');
        assert.deepEqual((await puzzle(page)).words, ['りんご', 'みかん', 'ぶどう']);
        assert.ok(await darkCanvasPixels(page) > 500, 'a sheet is drawn');

        const view = await page.evaluate(() => {
          const c = document.getElementById('sheet');
          const box = c.getBoundingClientRect();
          return {
            top: box.top, bottom: box.bottom, width: box.width, drawn: c.width,
            shown: Math.round(c.clientWidth * (window.devicePixelRatio || 1)),
            // The page's width, less a scroll bar where the engine draws one beside it.
            innerWidth: document.documentElement.clientWidth, innerHeight, scrollWidth: document.documentElement.scrollWidth,
          };
        });
        assert.ok(view.scrollWidth <= view.innerWidth, 'no sideways scrolling: ' + view.scrollWidth + ' px in ' + view.innerWidth);
        assert.ok(view.top >= -1 && view.bottom <= view.innerHeight + 1, 'the whole preview in view: ' + JSON.stringify(view));
        assert.equal(view.drawn, view.shown, 'drawn at the size shown');
        // The preview takes the room the screen has: nearly the phone's width; on a tablet
        // far beyond the desktop's 320 px, as tall as the screen allows.
        if (screen.phone) assert.ok(view.width >= view.innerWidth - 40, 'as wide as the phone: ' + view.width);
        else assert.ok(view.width > 480 && view.bottom - view.top > 0.9 * view.innerHeight - 60, 'large on a tablet: ' + JSON.stringify(view));
        assert.deepEqual(await page.evaluate(faults), [], 'controls a finger can use after the preview');
        if (screen.name.startsWith('tablet sideways')) {
          // Turned upright, the preview is drawn again at its new size.
          await page.setViewport({ width: screen.height, height: screen.width, touch: true });
          await page.waitForFunction(() => {
            const c = document.getElementById('sheet');
            return c.clientWidth > 600 && c.width === Math.round(c.clientWidth * (window.devicePixelRatio || 1));
          });
        }

        await page.close();
      });
    }

    // A phone's back gesture is a sideways flick: over the preview it is the page's.
    await check('a sideways flick over the preview stays on the page', 'touch', async () => {
      const page = await open('kind=hiragana&seed=7&words=' + encodeURIComponent('りんご'));
      await page.setViewport({ width: 390, height: 844, touch: true });
      const before = await page.url();
      await page.flick('#sheet', 250);
      await page.flick('#sheet', -250);
      await new Promise((resolve) => setTimeout(resolve, 500));
      assert.equal(await page.url(), before);
      assert.equal(await page.$eval('#words', (e) => e.value), 'りんご');
      await page.close();
    });
  },
}];
