// Debian's Chromium, headless, on a profile of its own, driven through the DevTools protocol.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const PAGE = path.resolve(process.env.NAZORIO_PAGE || path.join(__dirname, '../../build/web/page/index.html'));

async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    userDataDir: profile,
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

function pageUrl(fragment = '') {
  return pathToFileURL(PAGE).href + (fragment ? '#' + fragment : '');
}

module.exports = { launchChromium, pageUrl };
