// The page served over http as a school's server serves it: its service worker keeps the
// page's files, so that it opens and makes puzzles with no network; a new build replaces
// them whole; its icons load; Chromium finds it installable.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { serve } = require('../serve');
const { PAGE } = require('../page');
const { puzzle, setForm, darkCanvasPixels } = require('../helpers');

const SOURCE = path.join(__dirname, '..', '..', '..', 'web');

// Every file of a page folder but the worker itself, as paths under it.
function pageFiles(folder, under = '') {
  return fs.readdirSync(path.join(folder, under), { withFileTypes: true }).flatMap((e) => {
    const name = under ? under + '/' + e.name : e.name;
    return e.isDirectory() ? pageFiles(folder, name) : [name];
  }).filter((f) => f !== 'sw.js').sort();
}

// The worker's caches (a name each: "nazorio SCOPE VERSION") and the files each holds.
const kept = (tab) => tab.evaluate(async () => {
  const all = {};
  for (const name of await caches.keys()) {
    const requests = await (await caches.open(name)).keys();
    all[name] = requests.map((r) => r.url.slice(new URL('.', location.href).href.length)).sort();
  }
  return all;
});

// The worker installed and serving the page: it claims the page it came from.
const controlled = (tab) => tab.waitForFunction(() => !!navigator.serviceWorker && navigator.serviceWorker.controller !== null);

// Which build the page was loaded from: a new build marks its style.
const build = (tab) => tab.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--test-build').trim());

module.exports = [{
  name: 'offline: served, the worker keeps the page, which then opens and makes a puzzle with no network',
  async run({ open, check }) {
    const server = await serve();
    try {
      let tab = await open('', { at: server.url });
      await check('icons: the tab\'s, the iPad\'s and the manifest\'s load at their sizes', null, async () => {
        const manifest = JSON.parse(fs.readFileSync(path.join(path.dirname(PAGE), 'manifest.webmanifest'), 'utf8'));
        const sizes = await tab.evaluate((icons) => {
          const links = Array.from(document.querySelectorAll('link[rel="icon"], link[rel="apple-touch-icon"]')).map((l) => l.href);
          const urls = links.concat(icons.map((src) => new URL(src, document.querySelector('link[rel="manifest"]').href).href));
          return Promise.all(urls.map((url) => new Promise((resolve) => {
            const image = new Image();
            image.onload = () => resolve(url.slice(url.lastIndexOf('/') + 1) + ' ' + image.naturalWidth + 'x' + image.naturalHeight);
            image.onerror = () => resolve(url + ' failed');
            image.src = url;
          })));
        }, manifest.icons.map((i) => i.src));
        // The SVG at its own size; the iPad's home screen takes 180 px.
        assert.deepEqual(sizes, ['nazorio.svg 256x256', 'apple-touch-icon.png 180x180']
          .concat(manifest.icons.map((i) => path.basename(i.src) + ' ' + i.sizes)));
        assert.ok(manifest.icons.some((i) => i.sizes === '192x192') && manifest.icons.some((i) => i.sizes === '512x512'), 'the sizes installs ask for');
      });
      await check('the worker installs, keeps every file of the page and controls it', 'serviceWorker', async () => {
        await controlled(tab);
        const caches = await kept(tab);
        assert.deepEqual(Object.keys(caches).map((n) => n.replace(/ [0-9a-f]{16}$/, ' VERSION')), ['nazorio ' + server.origin + '/ VERSION']);
        assert.deepEqual(Object.values(caches)[0], pageFiles(path.dirname(PAGE)));
      });
      await check('Chromium finds it installable, its manifest read without a fault', 'installability', async () => {
        const devtools = await tab.page.createCDPSession();
        assert.deepEqual((await devtools.send('Page.getInstallabilityErrors')).installabilityErrors, []);
        assert.deepEqual((await devtools.send('Page.getAppManifest')).errors, []);
      });
      await tab.close();

      server.setOffline(true);
      await check('with no network the page opens, draws its sheet in its own faces and makes a puzzle', 'serviceWorker', async () => {
        const since = server.requests.length;
        tab = await open('', { at: server.url });
        await setForm(tab, { words: 'りんご\nみかん\nぶどう', kind: 'hiragana' });
        await tab.click('#preview');
        const made = await puzzle(tab);
        assert.deepEqual(made.words, ['りんご', 'みかん', 'ぶどう']);
        assert.equal(made.answers.length, 3);
        assert.equal(made.warning, null);
        assert.ok(await darkCanvasPixels(tab) > 500, 'the preview shows a sheet');
        assert.deepEqual(await tab.evaluate(() => Array.from(document.fonts).filter((f) => f.status === 'loaded').map((f) => f.family.replace(/"/g, '')).sort()),
          ['BIZ UDGothic Nazorio', 'BIZ UDMincho Nazorio']);
        // Only the browser's own look for a newer worker reached for the network.
        assert.deepEqual(server.requests.slice(since).filter((r) => r !== '/sw.js'), []);
        assert.deepEqual(tab.errors, []);
        await tab.close();
      });
    } finally {
      server.setOffline(false);
      await server.close();
    }
  },
}, {
  name: 'offline: a new build replaces the kept files whole, once no page of the old one is open',
  async run({ open, check, scratch }) {
    await check('the old build serves until its pages close, then the new one alone', 'serviceWorker', async () => {
      const site = path.join(scratch, 'site');
      fs.cpSync(path.dirname(PAGE), site, { recursive: true });
      const server = await serve(site);
      try {
        let tab = await open('', { at: server.url });
        await controlled(tab);
        const [first] = Object.keys(await kept(tab));
        assert.equal(await build(tab), '');
        await tab.close();

        // The next build changes a file: the build's own step gives the worker a new version.
        fs.appendFileSync(path.join(site, 'nazorio.css'), '\nhtml { --test-build: 2; }\n');
        const files = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const FILES = \[([^\]]*)\]/)[1].match(/'[^']+'/g).map((f) => f.slice(1, -1));
        execFileSync('cmake', ['-DTEMPLATE=' + path.join(SOURCE, 'sw.js'), '-DPAGE=' + site, '-DFILES=' + files.join('|'),
          '-P', path.join(SOURCE, 'ServiceWorker.cmake')]);
        const version = (name) => name.slice(name.lastIndexOf(' ') + 1);
        const next = fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const VERSION = '([0-9a-f]{16})'/)[1];
        assert.notEqual(next, version(first));

        // A visit online finds the new worker; it installs the new build beside the old,
        // and the open page stays the old build throughout.
        tab = await open('', { at: server.url });
        await tab.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r && !!r.waiting));
        const both = await kept(tab);
        assert.deepEqual(Object.keys(both).map(version).sort(), [version(first), next].sort());
        assert.deepEqual(both[first.replace(/[0-9a-f]{16}$/, next)], both[first], 'the same files, all of them');
        assert.equal(await build(tab), '');
        await tab.close();

        // The next visit is the new build, and the old one's files are gone.
        tab = await open('', { at: server.url });
        assert.equal(await build(tab), '2');
        assert.deepEqual(Object.keys(await kept(tab)).map(version), [next]);
        await tab.close();

        server.setOffline(true);
        tab = await open('', { at: server.url });
        assert.equal(await build(tab), '2', 'offline, the new build');
        await tab.close();
      } finally {
        server.setOffline(false);
        await server.close();
      }
    });
  },
}, {
  name: 'offline: on a host that sends index.html on to its folder, the page and the folder open with no network',
  async run({ open, check }) {
    await check('the page by either address, from what the worker kept', 'serviceWorker', async () => {
      const server = await serve(path.dirname(PAGE), { pretty: true });
      try {
        let tab = await open('', { at: server.url });
        await controlled(tab);
        await tab.close();
        server.setOffline(true);
        for (const at of [server.url, (fragment) => server.origin + '/#' + fragment]) {
          tab = await open('kind=hiragana&seed=3&words=' + encodeURIComponent('りんご'), { at });
          assert.deepEqual((await puzzle(tab)).words, ['りんご']);
          await tab.close();
        }
      } finally {
        server.setOffline(false);
        await server.close();
      }
    });
  },
}];
