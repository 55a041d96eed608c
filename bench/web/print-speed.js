// A class set in headless Chromium (or Firefox ESR with ENGINE=firefox, over WebDriver
// BiDi): 40 puzzles (15 x 15 hiragana, six words) prepared for print and printed to PDF. Preparing is the page's own work from the print's start
// (beforeprint) to its sheets ready, timed inside the page; the PDF is puppeteer's
// page.pdf() from the call to the bytes, as a teacher's "Save as PDF" (tagged) makes it.
'use strict';

const engines = require('../../tests/web/engines/puppeteer');
const { pageState } = require('../../tests/web/page');

const RUNS = Number(process.env.RUNS || 9);
const COPIES = Number(process.env.COPIES || 40);
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fmt = (xs, unit) => 'median ' + median(xs).toFixed(unit === 'ms' ? 0 : 2) + ' ' + unit +
  ' (min ' + Math.min(...xs).toFixed(unit === 'ms' ? 0 : 2) + ', max ' + Math.max(...xs).toFixed(unit === 'ms' ? 0 : 2) + ')';

(async () => {
  const engine = await engines[process.env.ENGINE || 'chromium'].launch();
  try {
    const prepare = [];
    const whole = [];
    const sizes = [];
    for (let i = 0; i < RUNS; ++i) {
      const { page } = await engine.open('kind=hiragana&cols=15&rows=15&seed=' + (i + 1) + '&copies=' + COPIES +
        '&words=りんご,みかん,ぶどう,いちご,すいか,めろん');
      const start = process.hrtime.bigint();
      const pdf = await page.pdf({ preferCSSPageSize: true, timeout: 0 });
      whole.push(Number(process.hrtime.bigint() - start) / 1e6);
      prepare.push(await page.evaluate(pageState, 'lastPrintMs'));
      sizes.push(pdf.length / 1e6);
      await page.close();
    }
    console.log(engine.name + ': ' + COPIES + ' puzzles, ' + RUNS + ' runs: preparing for print ' + fmt(prepare, 'ms') +
      '; page.pdf() whole ' + fmt(whole, 'ms') + '; PDF ' + fmt(sizes, 'MB'));
  } finally {
    await engine.close();
  }
})();
