// Where the CPU goes while headless Chromium opens the page to its first preview: the time
// each of Chromium's processes (by type) and each thread of the page's renderer spent
// (user + system, from /proc, Linux only), for a link opened from disk in a fresh tab, and
// for a one-line page from disk, opened alike, as the part that any page costs. Wall time is
// the page's own first-preview mark (`firstPreviewAt`). On a machine of few cores, these
// sums tell whether the opening waits for its own work or for the CPU.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { launchChromium, pageUrl } = require('../../tests/web/chromium');
const { pageState } = require('../../tests/web/page');

const RUNS = Math.max(9, Number(process.env.RUNS || 11));
const TICK_MS = 10;  // USER_HZ is 100 on every Linux that Debian builds
const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// A process's or thread's name and the fields after it; the name may hold spaces and ')'.
function readStat(file) {
  const stat = fs.readFileSync(file, 'utf8');
  const end = stat.lastIndexOf(')');
  return { name: stat.slice(stat.indexOf('(') + 1, end), fields: stat.slice(end + 2).split(' ') };
}
const cpuMs = ({ fields }) => (Number(fields[11]) + Number(fields[12])) * TICK_MS;  // utime, stime

// Chromium's processes (the browser's and its descendants), each with its CPU so far, and
// the renderers' threads by name (a number at a name's end told apart from none).
function snapshot(browserPid) {
  const parent = new Map();
  for (const pid of fs.readdirSync('/proc').filter((p) => /^\d+$/.test(p))) {
    try {
      parent.set(Number(pid), Number(readStat('/proc/' + pid + '/stat').fields[1]));
    } catch { /* gone meanwhile */ }
  }
  const ours = (pid) => { for (let p = pid; p > 1; p = parent.get(p)) if (p === browserPid) return true; return false; };
  const times = new Map();
  for (const pid of parent.keys()) {
    if (!ours(pid)) continue;
    try {
      const command = fs.readFileSync('/proc/' + pid + '/cmdline', 'utf8');
      const type = (command.match(/--type=([a-z-]+)/) || [null, 'browser'])[1];
      times.set(pid, { key: type, ms: cpuMs(readStat('/proc/' + pid + '/stat')) });
      if (type !== 'renderer') continue;
      for (const tid of fs.readdirSync('/proc/' + pid + '/task')) {
        const stat = readStat('/proc/' + pid + '/task/' + tid + '/stat');
        const name = Number(tid) === pid ? 'main thread' : stat.name.replace(/\d+$/, '#');
        times.set(pid + '/' + tid, { key: 'renderer: ' + name, ms: cpuMs(stat) });
      }
    } catch { /* gone meanwhile */ }
  }
  return times;
}

async function measure(browser, url, ready, wall) {
  const sums = new Map();
  const walls = [];
  for (let i = 0; i < RUNS; ++i) {
    const tab = await browser.newPage();
    await new Promise((resolve) => setTimeout(resolve, 300));  // the new tab's own start settles
    const before = snapshot(browser.process().pid);
    await tab.goto(url(i));
    await tab.waitForFunction(ready);
    const after = snapshot(browser.process().pid);
    walls.push(await tab.evaluate(...wall));
    for (const [id, { key, ms }] of after) sums.set(key, (sums.get(key) || 0) + ms - (before.has(id) ? before.get(id).ms : 0));
    await tab.close();
  }
  const mean = ([key, ms]) => key + ' ' + (ms / RUNS).toFixed(0) + ' ms';
  const shown = [...sums].filter(([, ms]) => ms / RUNS >= 1).sort((a, b) => b[1] - a[1]);
  const threads = shown.filter(([key]) => key.startsWith('renderer: ')).map(([key, ms]) => mean([key.slice(10), ms]));
  return median(walls).toFixed(1) + ' ms (median); CPU per opening (mean of ' + RUNS + '): ' +
    shown.filter(([key]) => !key.startsWith('renderer: ')).map(mean).join(', ') + '; the renderer\'s threads: ' + threads.join(', ');
}

(async () => {
  const empty = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-bench-')), 'empty.html');
  fs.writeFileSync(empty, '<!DOCTYPE html><meta charset="utf-8"><title>-</title><p>-</p>');
  const browser = await launchChromium();
  try {
    console.log('the page, open to first preview (15 x 15 hiragana): ' + await measure(browser,
      (i) => pageUrl('kind=hiragana&cols=15&rows=15&seed=' + (i + 1) + '&words=りんご,みかん,ぶどう,いちご'),
      () => document.documentElement.dataset.ready === '1', [pageState, 'firstPreviewAt']));
    console.log('an empty page, open to DOMContentLoaded: ' + await measure(browser, () => pathToFileURL(empty).href,
      () => document.readyState === 'complete', [() => performance.getEntriesByType('navigation')[0].domContentLoadedEventEnd]));
  } finally {
    await browser.close();
    fs.rmSync(path.dirname(empty), { recursive: true, force: true });
  }
})();
