// Chromium over the DevTools protocol and Firefox ESR over WebDriver BiDi, both through
// puppeteer-core: a tab is puppeteer's page with its console errors and requests kept.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { launchChromium } = require('../chromium');
const { pageState, pageUrl } = require('../page');
const { downloadsInto, readSaved } = require('../downloads');

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function wrap(page) {
  const errors = [];
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  return {
    page,
    errors,
    requests,
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    $eval: (selector, fn, ...args) => page.$eval(selector, fn, ...args),
    $$eval: (selector, fn, ...args) => page.$$eval(selector, fn, ...args),
    click: (selector) => page.click(selector),
    type: (selector, text) => page.type(selector, text),
    uploadFile: async (selector, file) => (await page.$(selector)).uploadFile(file),
    waitForFunction: (fn, ...args) => page.waitForFunction(fn, { timeout: 10000 }, ...args),
    drag: (points, pointerType) => drag(page, points, pointerType),
    // A script's own source run in the page as it is, outside the page's content security policy.
    runScript: (source) => page.evaluate(source),
    url: async () => page.url(),
    title: () => page.title(),
    close: () => page.close(),
    ...screenAndKeys(page),
  };
}

// The screen a tab is shown on and the keys and fingers on it: a window of `width` x
// `height` CSS px, a touch screen where `touch` is set (where the engine cannot give one,
// engine.cannot.touch says so); a tap, a key press, a sideways flick of `dx` px across an
// element, and the print media's layout on the screen (engine.cannot.printMedia).
function screenAndKeys(page) {
  return {
    async setViewport({ width, height, touch = false }) {
      await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
      await page.waitForSelector('html[data-ready="1"]');  // a change of touch reloads the page
    },
    tap: (selector) => page.tap(selector),
    press: (key) => page.keyboard.press(key),
    async flick(selector, dx) {
      const box = await page.$eval(selector, (e, d) => {
        e.scrollIntoView({ block: 'center' });
        const r = e.getBoundingClientRect();
        return { x: r.x + r.width / 2 - d / 2, y: r.y + r.height / 2 };
      }, dx);
      await page.touchscreen.touchStart(box.x, box.y);
      for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(box.x + (dx * i) / 10, box.y + i);
      await page.touchscreen.touchEnd();
    },
    emulatePrint: (on) => page.emulateMediaType(on ? 'print' : null),
  };
}

// A press, moves through `points` (viewport CSS px) and a release of one pointer: a finger
// (touch), a pen or a mouse, as the engine's input would send them.
async function drag(page, points, pointerType = 'mouse') {
  const [first, ...rest] = points;
  if (pointerType === 'touch') {
    await page.touchscreen.touchStart(first[0], first[1]);
    for (const [x, y] of rest) await page.touchscreen.touchMove(x, y);
    await page.touchscreen.touchEnd();
  } else if (pointerType === 'mouse') {
    await page.mouse.move(first[0], first[1]);
    await page.mouse.down();
    for (const [x, y] of rest) await page.mouse.move(x, y);
    await page.mouse.up();
  } else if (pointerType === 'pen') {
    // Only the DevTools protocol has a pen: Chromium's.
    const cdp = await page.createCDPSession();
    const send = (type, [x, y]) => cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', buttons: type === 'mouseReleased' ? 0 : 1, clickCount: 1, pointerType: 'pen' });
    await send('mousePressed', first);
    for (const p of rest) await send('mouseMoved', p);
    await send('mouseReleased', points[points.length - 1]);
    await cdp.detach();
  } else {
    throw new Error('no pointer ' + pointerType);
  }
}

// What both engines share: tabs, and a print to PDF through the engine's own print command.
function engine(name, browser, extra) {
  // A first visit's tab: what earlier tabs kept in the page's storage is gone before the
  // page's first script, unless `stored` asks for it. `refuseStorage`: as a browser that
  // refuses the page storage (private mode, site data blocked), reading it throws.
  async function open(fragment = '', { at = pageUrl, stored = false, refuseStorage = false } = {}) {
    const tab = wrap(await browser.newPage());
    const firstLoadOnly = [];
    if (!stored) {
      firstLoadOnly.push(await tab.page.evaluateOnNewDocument(() => {
        try { localStorage.clear(); } catch (e) { /* refused: nothing kept either */ }
      }));
    }
    if (refuseStorage) {
      await tab.page.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', {
          configurable: true,
          get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
        });
      });
    }
    await tab.page.goto(at(fragment));
    await tab.page.waitForSelector('html[data-ready="1"]');
    for (const { identifier } of firstLoadOnly) await tab.page.removeScriptToEvaluateOnNewDocument(identifier);
    return tab;
  }
  return Object.assign({
    name,
    cannot: {},
    open,
    async print(fragment, beforePrint, out) {
      const tab = await open(fragment);
      await tab.evaluate(beforePrint);
      fs.writeFileSync(out, await tab.page.pdf({ preferCSSPageSize: true }));
      const state = await tab.evaluate(() => ({
        title: document.title, number: document.getElementById('number').value, url: location.href,
      }));
      state.puzzle = await tab.evaluate(pageState, 'puzzle');
      await tab.close();
      return state;
    },
    // The text on the clipboard, as the page itself would read it.
    readClipboard: (tab) => tab.evaluate(() => navigator.clipboard.readText()),
    close: () => browser.close(),
  }, extra);
}

async function launchChromiumEngine() {
  const browser = await launchChromium();
  const version = (await browser.version()).replace(/^\D*/, '');
  // Reading the clipboard back needs a permission a person would be asked for.
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  return engine('Chromium ' + version, browser, {
    // Chromium names the file before it has written it: its own word says when it is complete.
    async download(tab, action) {
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-download-'));
      try {
        const done = (await downloadsInto(tab.page, dir))();
        await action();
        await done;
        const [file] = fs.readdirSync(dir);
        return readSaved(path.join(dir, file));
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    },
  });
}

async function launchFirefoxEngine() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-firefox-'));
  const downloads = path.join(profile, 'downloads');
  fs.mkdirSync(downloads);
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    userDataDir: profile,
    headless: true,
    // Saved files go to the profile's folder, without a question.
    extraPrefsFirefox: {
      'browser.download.folderList': 2,
      'browser.download.dir': downloads,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.download.start_downloads_in_tmp_dir': false,
    },
  });
  const version = (await browser.version()).replace(/^\D*/, '');
  return engine('Firefox ' + version, browser, {
    cannot: {
      requests: 'WebDriver BiDi reports no request for a file: address (only data: ones)',
      penPointer: 'puppeteer over WebDriver BiDi sends no pen input',
      installability: 'no install check over WebDriver BiDi (Page.getInstallabilityErrors is the DevTools protocol\'s)',
      pdfTitle: 'its print to PDF writes no title into the PDF',
      touch: 'WebDriver BiDi gives it no touch screen (no coarse pointer, no touch points)',
      printMedia: 'print media is emulated only over the DevTools protocol',
    },
    // Firefox writes into NAME.part beside an empty NAME and renames it when done: a file
    // with no .part beside it, the same size on two looks.
    async download(tab, action) {
      for (const f of fs.readdirSync(downloads)) fs.rmSync(path.join(downloads, f));
      await action();
      let last = null;
      for (const end = Date.now() + 10000; Date.now() < end; await sleep(100)) {
        const files = fs.readdirSync(downloads);
        const done = files.filter((f) => !f.endsWith('.part') && !files.includes(f + '.part'));
        const now = done.length === 1 ? done[0] + ':' + fs.statSync(path.join(downloads, done[0])).size : null;
        if (now !== null && now === last) return readSaved(path.join(downloads, done[0]));
        last = now;
      }
      throw new Error('no download completed in 10 s');
    },
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  });
}

module.exports = {
  chromium: { name: 'chromium', launch: launchChromiumEngine },
  firefox: { name: 'firefox', launch: launchFirefoxEngine },
};
