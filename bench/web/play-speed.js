// Speed of the pupils' play view in headless Chromium, measured inside the page with
// performance.now(): opening a solving link to its grid drawn, and the work of the drag
// handler for each pointer move over a 50 x 50 kanji grid, also with the CPU slowed 4x
// (DevTools' Emulation.setCPUThrottlingRate), as on a school's slow tablet. The opening
// is timed in the engines ENGINES names too (chromium,firefox,webkit; the tests' adapters,
// at their own window sizes); the drag in Chromium only, whose protocol can slow the CPU.
'use strict';

const { launchChromium, pageUrl } = require('../../tests/web/chromium');
const { chromium, firefox } = require('../../tests/web/engines/puppeteer');
const webkit = require('../../tests/web/engines/webkit');
const { pageState } = require('../../tests/web/page');

const RUNS = Number(process.env.RUNS || 11);
const MOVES = Number(process.env.MOVES || 400);
const quantile = (xs, q) => xs.slice().sort((a, b) => a - b)[Math.min(xs.length - 1, Math.floor(xs.length * q))];
const fmt = (xs) => 'median ' + quantile(xs, 0.5).toFixed(2) + ' ms, p95 ' + quantile(xs, 0.95).toFixed(2) + ' ms, max ' +
  Math.max(...xs).toFixed(2) + ' ms (' + xs.length + ')';

const HIRAGANA = 'kind=hiragana&cols=15&rows=15&seed=5&words=りんご,みかん,ぶどう,いちご,すいか,めろん&mode=play';
const KANJI = 'kind=kanji&cols=50&rows=50&seed=42&words=学校,先生,教室,算数,国語,理科,社会,音楽,図工,体育&mode=play';

async function openLink(browser, fragment) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1180, height: 820 });
  await page.goto(pageUrl(fragment));
  await page.waitForSelector('html[data-ready="1"]');
  return page;
}

// The time the grid's own pointermove handler takes: a listener on the window in the
// capture phase runs just before it, one in the bubble phase just after it.
function timeMoves() {
  window.moveTimes = [];
  let start = 0;
  window.addEventListener('pointermove', () => { start = performance.now(); }, true);
  window.addEventListener('pointermove', () => { window.moveTimes.push(performance.now() - start); }, false);
}

// A mouse drag over the grid in a zigzag of MOVES moves, each sent and handled in turn.
async function dragAcross(page, cdp) {
  const box = await page.$eval('#playGrid', (g) => { const r = g.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
  const at = (i) => {
    const t = i / MOVES;
    return { x: box[0] + box[2] * (0.05 + 0.9 * t), y: box[1] + box[3] * (0.5 + 0.45 * Math.sin(t * 12 * Math.PI)) };
  };
  const send = (type, p) => cdp.send('Input.dispatchMouseEvent', { type, x: p.x, y: p.y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1 });
  await send('mousePressed', at(0));
  for (let i = 1; i <= MOVES; ++i) await send('mouseMoved', at(i));
  await send('mouseReleased', at(MOVES));
  return page.evaluate(() => window.moveTimes.splice(0));
}

(async () => {
  const kinds = { chromium, firefox, webkit };
  for (const name of (process.env.ENGINES || 'chromium').split(',')) {
    const engine = await kinds[name].launch();
    try {
      for (const [what, fragment] of [['15 x 15 hiragana', HIRAGANA], ['50 x 50 kanji', KANJI]]) {
        const open = [];
        for (let i = 0; i < RUNS; ++i) {
          const tab = await engine.open(fragment);
          open.push(await tab.evaluate(pageState, 'playDrawnAt'));
          await tab.close();
        }
        console.log(engine.name + ': solving link opened to its grid drawn (' + what + '): ' + fmt(open));
      }
    } finally {
      await engine.close();
    }
  }

  const browser = await launchChromium();
  try {

    const page = await openLink(browser, KANJI);
    const cdp = await page.createCDPSession();
    await page.evaluate(timeMoves);
    await dragAcross(page, cdp);  // warm-up
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      const times = [];
      for (let i = 0; i < 3; ++i) times.push(...await dragAcross(page, cdp));
      console.log('drag handler per move, 50 x 50 kanji, CPU ' + (rate === 1 ? 'as is' : 'slowed ' + rate + 'x') + ': ' + fmt(times));
    }
    await page.close();
  } finally {
    await browser.close();
  }
})();
