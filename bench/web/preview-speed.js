// Speed of the browser edition, measured inside the page with performance.now(): opening a
// link to its first preview drawn, with where that time went (the page's own marks), and
// プレビュー from the click to the sheet drawn, for a 15 x 15 hiragana and a 50 x 50 kanji
// puzzle. Headless Chromium by default; ENGINES=chromium,firefox,webkit for the others
// (WebKit: the opening only). RUNS fresh pages for the opening (at least 9).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { chromium, firefox } = require('../../tests/web/engines/puppeteer');
const webkit = require('../../tests/web/engines/webkit');

const ENGINES = { chromium, firefox, webkit };
const RUNS = Math.max(9, Number(process.env.RUNS || 11));
const CLICKS = Number(process.env.CLICKS || 20);
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (xs) => 'median ' + median(xs).toFixed(1) + ' ms (min ' + Math.min(...xs).toFixed(1) + ', max ' + Math.max(...xs).toFixed(1) + ')';

// The first preview's steps as the page marks them, in ms from the navigation's start:
// the page's start-up in its script starts (after the HTML, the style sheet and the
// core's script), the core is ready (decoded, compiled, instantiated), the puzzle is made,
// the faces its text needs have come, the sheet is drawn into the canvas; and the
// browser's first contentful paint.
const STEPS = [
  ['script', 'script start'], ['core', 'core ready'], ['generated', 'puzzle made'],
  ['faces', 'faces ready'], ['drawn', 'first draw'],
];
function readMarks() {
  const at = (name) => { const e = performance.getEntriesByName(name)[0]; return e ? e.startTime : null; };
  const marks = {};
  for (const step of ['script', 'core', 'generated', 'faces', 'drawn']) marks[step] = at('nazorio-' + step);
  marks.fcp = at('first-contentful-paint');
  return marks;
}

async function opening(engine) {
  const runs = [];
  for (let i = 0; i < RUNS; ++i) {
    const tab = await engine.open('kind=hiragana&cols=15&rows=15&seed=' + (i + 1) + '&words=りんご,みかん,ぶどう,いちご');
    runs.push(await tab.evaluate(readMarks));
    await tab.close();
  }
  console.log(engine.name + ': open to first preview (15 x 15 hiragana, ' + RUNS + ' fresh pages): ' + fmt(runs.map((r) => r.drawn)));
  const lines = [];
  let before = null;
  for (const [step, name] of STEPS) {
    const at = runs.map((r) => r[step]);
    const part = before === null ? at : runs.map((r) => r[step] - r[before]);
    lines.push('  ' + name.padEnd(13) + ' at ' + median(at).toFixed(1).padStart(6) + ' ms; ' +
      (before === null ? 'from the navigation' : 'after the step before') + ' ' + fmt(part));
    before = step;
  }
  const fcp = runs.map((r) => r.fcp).filter((t) => t !== null);
  if (fcp.length) lines.push('  first contentful paint at ' + median(fcp).toFixed(1) + ' ms');
  console.log(lines.join('\n'));
}

// What the machine gives any page: an empty one from disk, to its DOMContentLoaded.
async function baseline(engine) {
  const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-bench-')), 'empty.html');
  fs.writeFileSync(empty, '<!DOCTYPE html><meta charset="utf-8"><title>-</title><p>-</p>');
  const times = [];
  try {
    for (let i = 0; i < RUNS; ++i) {
      const tab = await engine.open();
      await tab.page.goto(pathToFileURL(empty).href);
      times.push(await tab.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd));
      await tab.close();
    }
  } finally {
    fs.rmSync(path.dirname(empty), { recursive: true, force: true });
  }
  console.log(engine.name + ': an empty page, open to DOMContentLoaded (baseline): ' + fmt(times));
}

// Click to drawn: the handler's work (generation, layout, drawing) and, separately,
// until the next frame shows it.
async function clicks(engine) {
  const cases = [
    ['15 x 15 hiragana', 'kind=hiragana&cols=15&rows=15&words=りんご,みかん,ぶどう,いちご,すいか,めろん'],
    ['50 x 50 kanji', 'kind=kanji&cols=50&rows=50&words=学校,先生,教室,算数,国語,理科,社会,音楽,図工,体育'],
  ];
  for (const [name, fragment] of cases) {
    const tab = await engine.open(fragment);
    const times = await tab.evaluate(async (n) => {
      const one = async () => {
        const start = performance.now();
        document.getElementById('preview').click();
        const drawn = performance.now() - start;
        await new Promise((resolve) => requestAnimationFrame(() => resolve()));
        return { drawn, frame: performance.now() - start };
      };
      await one();  // warm-up
      const all = [];
      for (let i = 0; i < n; ++i) all.push(await one());
      return all;
    }, CLICKS);
    console.log(engine.name + ': プレビュー ' + name + ', click to drawn: ' + fmt(times.map((t) => t.drawn)) +
      '; to the next frame: ' + fmt(times.map((t) => t.frame)));
    await tab.close();
  }
}

(async () => {
  for (const name of (process.env.ENGINES || 'chromium').split(',')) {
    if (!ENGINES[name]) throw new Error('ENGINES: no engine ' + name + ' (chromium, firefox, webkit)');
    const engine = await ENGINES[name].launch();
    try {
      await opening(engine);
      // WebKit's driver gives a tab no puppeteer page to load other files into, nor awaits a click's frame.
      if (name !== 'webkit') {
        await baseline(engine);
        await clicks(engine);
      }
    } finally {
      await engine.close();
    }
  }
})();
