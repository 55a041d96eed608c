// Two builds of the page opened in turn (A B, then B A, ...) in one headless Chromium: a
// link to its first preview drawn, and a solving link to its grid drawn, each pair with
// the same seed, so that a change is held against the build before it on the same machine
// at the same moment. Prints the medians, the paired differences and how often the
// second page was the faster.
//   node bench/web/paired-opening.js BEFORE/index.html AFTER/index.html   (RUNS=21)
'use strict';

const { pathToFileURL } = require('node:url');
const { launchChromium } = require('../../tests/web/chromium');

const RUNS = Number(process.env.RUNS || 21);
const LINKS = {
  open: 'kind=hiragana&cols=15&rows=15&seed=SEED&words=りんご,みかん,ぶどう,いちご',
  play: 'kind=hiragana&cols=15&rows=15&seed=SEED&words=りんご,みかん,ぶどう,いちご&mode=play',
};
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// ms from the page's opening to what `what` waits for: the page's own mark, or the play
// view's time (pages older than the event nazorio-state kept it in window.nazorioPlay).
function drawnAt(what) {
  if (what === 'open') return performance.getEntriesByName('nazorio-drawn')[0].startTime;
  if (window.nazorioPlay) return window.nazorioPlay.drawnAt();
  const state = {};
  document.dispatchEvent(new CustomEvent('nazorio-state', { detail: state }));
  return state.playDrawnAt;
}

(async () => {
  const pages = process.argv.slice(2, 4);
  if (pages.length !== 2) throw new Error('usage: paired-opening.js BEFORE/index.html AFTER/index.html');
  const browser = await launchChromium();
  const times = { open: [[], []], play: [[], []] };
  try {
    for (let i = 0; i < RUNS; ++i) {
      for (const what of Object.keys(LINKS)) {
        for (const which of i % 2 ? [1, 0] : [0, 1]) {
          const tab = await browser.newPage();
          await tab.goto(pathToFileURL(pages[which]).href + '#' + LINKS[what].replace('SEED', String(i + 1)));
          await tab.waitForSelector('html[data-ready="1"]', { timeout: 30000 });
          times[what][which].push(await tab.evaluate(drawnAt, what));
          await tab.close();
        }
      }
    }
  } finally {
    await browser.close();
  }
  for (const what of Object.keys(LINKS)) {
    const [before, after] = times[what];
    const d = after.map((x, k) => x - before[k]);
    console.log(`${what}: before ${median(before).toFixed(1)} ms, after ${median(after).toFixed(1)} ms (medians of ${RUNS});` +
      ` paired difference median ${median(d).toFixed(1)} ms, after faster in ${d.filter((x) => x < 0).length} of ${RUNS}`);
  }
})();
