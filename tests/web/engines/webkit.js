// WebKit, the engine of every iPad browser: Debian's WebKitWebDriver under an Xvfb of its
// own, spoken to in W3C WebDriver over HTTP. The browser it starts is webkit-browser.py,
// which reports what the driver does not: console messages, requests and downloads.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn, execFile } = require('node:child_process');
const { promisify } = require('node:util');
const { pageUrl } = require('../page');
const { readSaved } = require('../downloads');

const BROWSER = path.join(__dirname, '..', 'webkit-browser.py');
const ENTER = '\uE007';
const DEFAULT_WINDOW = { width: 1024, height: 768 };  // as webkit-browser.py makes it
const KEYS = { Tab: '\uE004', Enter: ENTER, Space: ' ' };
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// WebKit writes console messages to standard error, the browser its own lines to standard output.
class BrowserLog {
  constructor(...streams) {
    this.lines = [];
    this.waiters = [];
    for (const stream of streams) {
      let rest = '';
      stream.setEncoding('utf8');
      stream.on('data', (chunk) => {
        const parts = (rest + chunk).split('\n');
        rest = parts.pop();
        for (const line of parts) {
          this.lines.push(line);
          this.waiters = this.waiters.filter((w) => !w(line));
        }
      });
    }
  }
  // The next line that `match` accepts, within `ms`.
  next(match, ms) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('WebKit: nothing within ' + ms + ' ms')), ms);
      this.waiters.push((line) => {
        if (!match(line)) return false;
        clearTimeout(timer);
        resolve(line);
        return true;
      });
    });
  }
}

async function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error('Xvfb exited with ' + code)));
    xvfb.stdio[3].once('data', (d) => resolve(':' + d.toString().trim()));
  });
  return { xvfb, display };
}

async function freePort() {
  const net = require('node:net');
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// A page in the session's one window: WebDriver's classic commands, named as puppeteer's.
class WebKitTab {
  constructor(session, fromLine) {
    this.session = session;
    this.fromLine = fromLine;
  }
  linesSince(prefix) {
    return this.session.log.lines.slice(this.fromLine).filter((l) => l.startsWith(prefix));
  }
  get errors() {
    return this.session.log.lines.slice(this.fromLine).filter((l) => /(^|\s)CONSOLE (\w+ )*ERROR /.test(l));
  }
  get requests() { return this.linesSince('request ').map((l) => l.slice('request '.length)); }

  async evaluate(fn, ...args) {
    return this.session.command('POST', '/execute/sync',
      { script: 'return (' + fn.toString() + ').apply(null, arguments);', args });
  }
  async element(selector) {
    const found = await this.session.command('POST', '/element', { using: 'css selector', value: selector });
    return { [ELEMENT]: found[ELEMENT] };
  }
  async $eval(selector, fn, ...args) {
    return this.session.command('POST', '/execute/sync',
      { script: 'return (' + fn.toString() + ').apply(null, arguments);', args: [await this.element(selector), ...args] });
  }
  async $$eval(selector, fn, ...args) {
    return this.session.command('POST', '/execute/sync', {
      script: 'return (' + fn.toString() + ').apply(null, [Array.from(document.querySelectorAll(arguments[0]))].concat(Array.from(arguments).slice(1)));',
      args: [selector, ...args],
    });
  }
  async click(selector) {
    const e = await this.element(selector);
    await this.session.command('POST', '/element/' + e[ELEMENT] + '/click', {});
  }
  // Real key presses into the element; a line break is the Enter key.
  async type(selector, text) {
    const e = await this.element(selector);
    await this.session.command('POST', '/element/' + e[ELEMENT] + '/value', { text: text.replace(/\n/g, ENTER) });
  }
  async uploadFile(selector, file) {
    const e = await this.element(selector);
    await this.session.command('POST', '/element/' + e[ELEMENT] + '/value', { text: file });
  }
  async waitForFunction(fn, ...args) { return this.waitFor(10000, fn, ...args); }
  async waitFor(ms, fn, ...args) {
    for (const end = Date.now() + ms; Date.now() < end; await sleep(50)) {
      if (await this.evaluate(fn, ...args)) return;
    }
    throw new Error('WebKit: waited ' + ms + ' ms for ' + fn);
  }
  // The screen and keys (see the other adapter's screenAndKeys): the session's window at
  // the size asked, its page reflowed; no touch screen, so a tap is a click.
  async setViewport({ width, height }) {
    // The window's size is its page's: it has no frame under the tests' Xvfb.
    await this.session.command('POST', '/window/rect', { width, height });
    this.session.resized = true;
    await this.waitFor(5000, (w, h) => window.innerWidth === w && window.innerHeight === h, width, height);
  }
  tap(selector) { return this.click(selector); }
  async press(key) {
    const value = KEYS[key];
    if (!value) throw new Error('WebKit adapter: no key ' + key);
    await this.session.command('POST', '/actions', { actions: [{ type: 'key', id: 'keys', actions: [
      { type: 'keyDown', value }, { type: 'keyUp', value }] }] });
  }
  url() { return this.evaluate(() => location.href); }
  title() { return this.session.command('GET', '/title'); }
  async close() { await this.session.command('POST', '/url', { url: 'about:blank' }); }
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-webkit-'));
  const downloads = path.join(profile, 'downloads');
  fs.mkdirSync(downloads);
  const { xvfb, display } = await startXvfb();
  const port = await freePort();
  const env = { ...process.env, DISPLAY: display, HOME: profile, NAZORIO_DOWNLOADS: downloads };
  const driver = spawn('WebKitWebDriver', ['--port=' + port], { env, stdio: ['ignore', 'pipe', 'pipe'] });
  const log = new BrowserLog(driver.stdout, driver.stderr);
  const base = 'http://127.0.0.1:' + port;
  // The browser may still be writing its caches into the profile as the driver goes.
  const stop = async () => {
    const gone = new Promise((resolve) => (driver.exitCode === null ? driver.once('exit', resolve) : resolve()));
    driver.kill();
    await gone;
    xvfb.kill();
    fs.rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };

  let sessionPath = null;
  let version = '';
  async function command(method, where, body) {
    const response = await fetch(base + (sessionPath || '') + where, {
      method, headers: { 'content-type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const reply = await response.json();
    if (!response.ok) throw new Error('WebKitWebDriver ' + where + ': ' + reply.value.error + ': ' + reply.value.message);
    return reply.value;
  }

  try {
    for (let tries = 0; ; ++tries) {
      try { await fetch(base + '/status'); break; } catch (e) { if (tries > 200) throw e; await sleep(50); }
    }
    const created = await command('POST', '/session', { capabilities: { alwaysMatch: {
      browserName: 'nazorio-webkit',
      'webkitgtk:browserOptions': { binary: BROWSER, args: ['--automation'] },
    } } });
    sessionPath = '/session/' + created.sessionId;
    version = created.capabilities.browserVersion;
  } catch (e) {
    await stop();
    throw e;
  }
  const session = { command, log, resized: false };

  return {
    name: 'WebKitGTK ' + version,
    cannot: {
      installability: 'WebKitWebDriver has no install check',
      refuseStorage: 'WebDriver runs no script before the page\'s own, so storage cannot be refused to it',
      touch: 'WebKitWebDriver gives it no touch screen (no coarse pointer, no touch input)',
      printMedia: 'WebDriver has no way to show the print media\'s layout on the screen',
      colorByKeyboard: 'desktop WebKit never moves keyboard focus to a colour input',
    },
    // A first visit's page: what earlier pages kept in the page's storage is cleared, and a
    // page that read it on opening without a link opened again; `stored` keeps it. In a
    // window of the size it was made with, whatever an earlier tab asked for.
    async open(fragment = '', { at = pageUrl, stored = false } = {}) {
      for (let fresh = false; ; fresh = true) {
        // Through a blank page, so that a fragment of the same page loads it anew.
        await command('POST', '/url', { url: 'about:blank' });
        if (session.resized) {
          await command('POST', '/window/rect', DEFAULT_WINDOW);
          session.resized = false;
        }
        const tab = new WebKitTab(session, log.lines.length);
        await command('POST', '/url', { url: at(fragment) });
        await tab.waitFor(30000, () => document.documentElement.dataset.ready === '1');
        if (stored) return tab;
        const hadKept = await tab.evaluate(() => {
          const had = localStorage.length > 0;
          localStorage.clear();
          return had;
        });
        if (!hadKept || fragment || fresh) return tab;
      }
    },
    // The clipboard's text: WebKit gives it to a page only in a click's handler, so it is
    // read from a button of the test's own, there for the one click.
    async readClipboard(tab) {
      await tab.evaluate(() => {
        const button = document.createElement('button');
        button.id = 'testReadsClipboard';
        button.textContent = 'read';
        button.addEventListener('click', () => {
          navigator.clipboard.readText().then((text) => { button.dataset.text = text; }, (e) => { button.dataset.error = e.name; });
        });
        document.body.prepend(button);
      });
      await tab.click('#testReadsClipboard');
      await tab.waitFor(5000, () => {
        const b = document.getElementById('testReadsClipboard');
        return 'text' in b.dataset || 'error' in b.dataset;
      });
      const read = await tab.evaluate(() => {
        const b = document.getElementById('testReadsClipboard');
        b.remove();
        return { text: b.dataset.text, error: b.dataset.error };
      });
      if (read.error) throw new Error('WebKit: the clipboard could not be read: ' + read.error);
      return read.text;
    },
    // The file the page saves while `action` runs.
    async download(tab, action) {
      const done = log.next((l) => l.startsWith('download '), 10000);
      await action();
      return readSaved((await done).slice('download '.length));
    },
    // Printed by WebKit itself, from a view of its own on the same link, on the paper a
    // user would pick in its print dialog (WebKitGTK takes the dialog's, not the page's).
    async print(fragment, beforePrint, out, paper = 'A4') {
      const run = await promisify(execFile)('/usr/bin/python3',
        [BROWSER, '--print', pageUrl(fragment), out, beforePrint.toString(), paper], { env, maxBuffer: 1 << 24 });
      const lines = run.stdout.trim().split('\n');
      return JSON.parse(lines[lines.length - 1]);
    },
    async close() {
      try { await command('DELETE', ''); } finally { await stop(); }
    },
  };
}

module.exports = { name: 'webkit', launch };
