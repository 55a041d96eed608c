// A repeat visit through the service worker, in headless Chromium with the page served on
// 127.0.0.1: open to first preview (a link with seed and words) when the worker answers
// every file from its cache, against a first visit (a fresh profile each, no worker yet,
// every file from the server), and with the worker stopped before each visit, as it is
// when a teacher comes back the next day (Chromium stops an idle worker after some 30 s).
// Times are taken inside the page, as in preview-speed.js.
'use strict';

const { launchChromium } = require('../../tests/web/chromium');
const { serve } = require('../../tests/web/serve');
const { pageState } = require('../../tests/web/page');

const RUNS = Number(process.env.RUNS || 15);
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (xs) => 'median ' + median(xs).toFixed(1) + ' ms, min ' + Math.min(...xs).toFixed(1) + ' ms, max ' + Math.max(...xs).toFixed(1) + ' ms';
const link = (i) => 'kind=hiragana&cols=15&rows=15&seed=' + (i + 1) + '&words=りんご,みかん,ぶどう,いちご';

// Open to first preview in a new tab of `context`; whether the worker served the page.
async function visit(context, url, { stopWorkers = false } = {}) {
  if (stopWorkers) {
    const other = await context.newPage();
    const devtools = await other.createCDPSession();
    await devtools.send('ServiceWorker.enable');
    await devtools.send('ServiceWorker.stopAllWorkers');
    await other.close();
  }
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-ready="1"]');
  const result = {
    ms: await page.evaluate(pageState, 'firstPreviewAt'),
    worker: await page.evaluate(() => navigator.serviceWorker.controller !== null),
  };
  await page.close();
  return result;
}

(async () => {
  const server = await serve();
  const browser = await launchChromium();
  try {
    const first = [];
    for (let i = 0; i < Math.min(RUNS, 10); ++i) {
      const context = await browser.createBrowserContext();
      const v = await visit(context, server.url(link(i)));
      if (v.worker) throw new Error('a first visit already had a worker');
      first.push(v.ms);
      await context.close();
    }
    console.log('first visit, served, open to first preview (15 x 15 hiragana): ' + fmt(first));

    // The visit that installs the worker, then one more that runs it once.
    const context = browser.defaultBrowserContext();
    const installing = await context.newPage();
    await installing.goto(server.url());
    await installing.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await installing.close();
    await visit(context, server.url(link(0)));

    const repeat = [];
    for (let i = 0; i < RUNS; ++i) {
      const v = await visit(context, server.url(link(i)));
      if (!v.worker) throw new Error('a repeat visit had no worker');
      repeat.push(v.ms);
    }
    const fromServer = server.requests.length;
    await visit(context, server.url(link(0)));
    const asked = server.requests.slice(fromServer).filter((r) => r !== '/sw.js');
    console.log('repeat visit through the service worker, open to first preview (15 x 15 hiragana): ' + fmt(repeat) +
      ' (target: under 150 ms); files asked of the server on such a visit: ' + (asked.length ? asked.join(' ') : 'none'));

    const stopped = [];
    for (let i = 0; i < RUNS; ++i) {
      const v = await visit(context, server.url(link(i)), { stopWorkers: true });
      if (!v.worker) throw new Error('a repeat visit had no worker');
      stopped.push(v.ms);
    }
    console.log('repeat visit, the worker stopped before it: ' + fmt(stopped));
  } finally {
    await browser.close();
    await server.close();
  }
})();
