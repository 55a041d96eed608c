// lighthouse.js: Lighthouse's audit of the page served on 127.0.0.1, compressed as the
// servers of docs/hosting.md send it, in Debian's Chromium, as a phone (its default) and as a
// desktop. Accessibility and best practices must score 100 in both; performance and its
// metrics are printed. Exits 1 with the failing audits.
'use strict';

const { serve } = require('./serve');
const { launchChromium } = require('./chromium');

const REQUIRED = ['accessibility', 'best-practices'];
const METRICS = ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time', 'cumulative-layout-shift', 'speed-index'];

async function audit(url, formFactor) {
  const { default: lighthouse } = await import('lighthouse');
  const config = formFactor === 'desktop' ? (await import('lighthouse/core/config/desktop-config.js')).default : undefined;
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    const run = await lighthouse(url, { output: 'json', logLevel: 'error', onlyCategories: [...REQUIRED, 'performance'] }, config, page);
    return run.lhr;
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await serve(undefined, { gzip: true });
  let failed = false;
  try {
    for (const formFactor of ['mobile', 'desktop']) {
      const lhr = await audit(server.url(), formFactor);
      const score = (id) => Math.round(lhr.categories[id].score * 100);
      const metrics = METRICS.map((id) => lhr.audits[id].title + ' ' + lhr.audits[id].displayValue).join(', ');
      console.log('lighthouse ' + lhr.lighthouseVersion + ' ' + formFactor + ': accessibility ' + score('accessibility') +
        ', best practices ' + score('best-practices') + ', performance ' + score('performance') + ' (' + metrics + ')');
      for (const id of REQUIRED) {
        if (score(id) === 100) continue;
        failed = true;
        for (const ref of lhr.categories[id].auditRefs) {
          const a = lhr.audits[ref.id];
          if (!(ref.weight > 0 && a.score !== null && a.score < 1)) continue;
          console.log('  ' + id + ': ' + a.id + ': ' + a.title + (a.displayValue ? ' (' + a.displayValue + ')' : ''));
          for (const item of (a.details && a.details.items) || []) {
            console.log('    ' + [item.url, item.description, item.node && item.node.snippet].filter(Boolean).join(' '));
          }
        }
      }
    }
  } finally {
    await server.close();
  }
  if (failed) {
    console.error('lighthouse: accessibility and best practices must score 100');
    process.exit(1);
  }
}

main().catch((e) => { console.error(e); process.exit(1); });
