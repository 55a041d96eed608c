// The page's own faces in Debian's Chromium: not fetched on opening, each part fetched
// for the first sheet that needs it, and embedded in the printed PDF; a character beyond
// them falls back.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { launchChromium, pageUrl } = require('./chromium');

const OWN = ['BIZUDGothic-Nazorio', 'BIZUDMincho-Nazorio'];

let browser;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-faces-test-'));
before(async () => { browser = await launchChromium(); });
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

async function openPage(fragment = '') {
  const page = await browser.newPage();
  const faces = [];
  page.on('request', (r) => { if (/\.woff2$/.test(r.url())) faces.push(path.basename(r.url())); });
  await page.goto(pageUrl(fragment));
  await page.waitForSelector('html[data-ready="1"]');
  return { page, faces };
}

// The fonts a PDF embeds, by name without the subset tag: pdffonts' first column.
function pdfFonts(pdf) {
  const file = path.join(scratch, 'sheets.pdf');
  fs.writeFileSync(file, pdf);
  const lines = execFileSync('pdffonts', [file], { encoding: 'utf8' }).split('\n').slice(2).filter(Boolean);
  return { file, fonts: new Set(lines.map((l) => l.split(/\s+/)[0].replace(/^[A-Z]{6}\+/, ''))) };
}

const ownFaceStatus = (page) => page.evaluate(() =>
  Array.from(document.fonts).map((f) => f.family.replace(/"/g, '') + ' ' + f.status).filter((f) => f.includes(' Nazorio ')).sort());

test('the own faces: not fetched on opening, each part fetched for the sheet that needs it, embedded in print', async () => {
  const { page, faces } = await openPage();
  await new Promise((resolve) => setTimeout(resolve, 300));  // time for anything a load would fetch
  assert.deepEqual(faces, [], 'nothing fetched before a preview');
  const unloaded = ['BIZ UDGothic Nazorio unloaded', 'BIZ UDGothic Nazorio unloaded', 'BIZ UDMincho Nazorio unloaded', 'BIZ UDMincho Nazorio unloaded'];
  assert.deepEqual(await ownFaceStatus(page), unloaded);

  // Latin letters and kana: the parts every sheet draws, not the kanji.
  await page.$eval('#words', (e) => { e.value = 'りんご\nみかん\nがっこう'; });
  await page.click('#preview');
  await page.evaluate(() => window.nazorio.drawn());
  assert.deepEqual(faces.sort(), ['biz-ud-gothic.woff2', 'biz-ud-mincho.woff2']);

  // A kanji sheet brings the kanji parts; the print waits for nothing more.
  await page.click('input[name="kind"][value="4"]');
  await page.$eval('#words', (e) => { e.value = '学校\n先生'; });
  await page.click('#preview');
  await page.evaluate(() => window.nazorio.drawn());
  assert.deepEqual(faces.sort(), ['biz-ud-gothic-kanji.woff2', 'biz-ud-gothic.woff2', 'biz-ud-mincho-kanji.woff2', 'biz-ud-mincho.woff2']);
  assert.deepEqual(await ownFaceStatus(page), unloaded.map((s) => s.replace('unloaded', 'loaded')));

  // Every text of the sheet, grid, captions and list alike, is in one of the two.
  const { fonts } = pdfFonts(await page.pdf({ preferCSSPageSize: true }));
  assert.deepEqual([...fonts].sort(), OWN);
  assert.equal(faces.length, 4, 'each part fetched once');
  await page.close();
});

test('a word beyond the subsets still prints, from a face after them', async () => {
  // 鬱 is no school kanji: the subsets lack it.
  const { page } = await openPage('kind=hiragana&cols=8&rows=8&seed=3&words=' + encodeURIComponent('鬱ぎ') + ',' + encodeURIComponent('ねこ'));
  const { file, fonts } = pdfFonts(await page.pdf({ preferCSSPageSize: true }));
  for (const own of OWN) assert.ok(fonts.has(own), own + ' in ' + [...fonts]);
  assert.ok(fonts.size > OWN.length, 'a face beyond the own two: ' + [...fonts]);
  assert.match(execFileSync('pdftotext', ['-f', '1', '-l', '1', file, '-'], { encoding: 'utf8' }), /鬱/);
  await page.close();
});
