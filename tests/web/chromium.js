// Debian's Chromium, headless, on a profile of its own, driven through the DevTools protocol;
// `env` is its environment (the tests' own unless given).
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');
const { pageUrl } = require('./page');

async function launchChromium(env = process.env) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    userDataDir: profile,
    headless: true,
    env,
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

module.exports = { launchChromium, pageUrl };
