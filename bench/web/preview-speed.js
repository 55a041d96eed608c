// Speed of the browser edition in headless Chromium, measured inside the page with
// performance.now(): opening a link to its first preview drawn, and プレビュー from the
// click to the sheet drawn, for a 15 x 15 hiragana and a 50 x 50 kanji puzzle.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium, pageUrl } = require('../../tests/web/chromium');

const RUNS = Number(process.env.RUNS || 20);
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (xs) => 'median ' + median(xs).toFixed(1) + ' ms, max ' + Math.max(...xs).toFixed(1) + ' ms';

async function openLink(browser, fragment) {
  const page = await browser.newPage();
  await page.goto(pageUrl(fragment));
  await page.waitForSelector('html[data-ready="1"]');
  return page;
}

// Click to drawn: the handler's work (generation, layout, drawing) and, separately,
// until the next frame shows it.
async function clickToDrawn(page) {
  return page.evaluate(async () => {
    const start = performance.now();
    document.getElementById('preview').click();
    const drawn = performance.now() - start;
    await new Promise((resolve) => requestAnimationFrame(() => resolve()));
    return { drawn, frame: performance.now() - start };
  });
}

(async () => {
  const browser = await launchChromium();
  try {
    const open = [];
    for (let i = 0; i < Math.min(RUNS, 10); ++i) {
      const page = await openLink(browser, 'kind=hiragana&cols=15&rows=15&seed=' + (i + 1) + '&words=りんご,みかん,ぶどう,いちご');
      open.push(await page.evaluate(() => window.nazorio.firstPreviewAt()));
      await page.close();
    }
    console.log('open to first preview (15 x 15 hiragana): ' + fmt(open));

    // What the machine gives any page: an empty one from disk, to its DOMContentLoaded.
    const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-bench-')), 'empty.html');
    fs.writeFileSync(empty, '<!DOCTYPE html><meta charset="utf-8"><title>-</title><p>-</p>');
    const baseline = [];
    for (let i = 0; i < Math.min(RUNS, 10); ++i) {
      const page = await browser.newPage();
      await page.goto(pathToFileURL(empty).href);
      baseline.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd));
      await page.close();
    }
    fs.rmSync(path.dirname(empty), { recursive: true, force: true });
    console.log('an empty page, open to DOMContentLoaded (baseline): ' + fmt(baseline));

    const cases = [
      ['15 x 15 hiragana', 'kind=hiragana&cols=15&rows=15&words=りんご,みかん,ぶどう,いちご,すいか,めろん'],
      ['50 x 50 kanji', 'kind=kanji&cols=50&rows=50&words=学校,先生,教室,算数,国語,理科,社会,音楽,図工,体育'],
    ];
    for (const [name, fragment] of cases) {
      const page = await openLink(browser, fragment);
      await clickToDrawn(page);  // warm-up
      const drawn = [];
      const frame = [];
      for (let i = 0; i < RUNS; ++i) {
        const t = await clickToDrawn(page);
        drawn.push(t.drawn);
        frame.push(t.frame);
      }
      console.log('プレビュー ' + name + ', click to drawn: ' + fmt(drawn) + '; to the next frame: ' + fmt(frame));
      await page.close();
    }
  } finally {
    await browser.close();
  }
})();
