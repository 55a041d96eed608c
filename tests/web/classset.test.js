// Class sets as a teacher hands them out: the questions together, then the answers,
// or one kind alone; the field that says how many puzzles, and what it refuses.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launchChromium, pageUrl } = require('./chromium');
const { pdfInfo, pdfText } = require('./pdf');

let browser;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-classset-test-'));

before(async () => { browser = await launchChromium(); });
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

async function openPage(fragment) {
  const page = await browser.newPage();
  await page.goto(pageUrl(fragment));
  await page.waitForSelector('html[data-ready="1"]');
  return page;
}

// The page printed to a PDF file: its path and number of pages.
async function printed(page, name) {
  const file = path.join(scratch, name);
  fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
  return { file, pages: Number(/^Pages:\s+(\d+)$/m.exec(pdfInfo(file))[1]) };
}

const squeeze = (s) => s.replace(/\s+/g, '');
const message = (page) => page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
const fieldValue = (page, id) => page.$eval('#' + id, (e) => e.value);

test('questions alone, then answers alone: the same puzzles and numbers, the answers marked', async () => {
  const page = await openPage('kind=hiragana&cols=15&rows=15&number=3&seed=5&copies=3&words=りんご,みかん,ぶどう');
  await page.select('#sheets', 'questions');
  const questions = await printed(page, 'questions.pdf');
  assert.equal(questions.pages, 3);
  assert.equal(await fieldValue(page, 'number'), '3', 'questions alone leave the number for their answers');

  await page.select('#sheets', 'answers');
  const answers = await printed(page, 'answers.pdf');
  assert.equal(answers.pages, 3);
  assert.equal(await fieldValue(page, 'number'), '6');

  const grids = new Set();
  for (let k = 0; k < 3; ++k) {
    const question = squeeze(pdfText(questions.file, k + 1));
    const answer = squeeze(pdfText(answers.file, k + 1));
    const numbered = '問題No.' + (3 + k);
    assert.ok(question.includes(numbered) && !question.includes('解答'), question);
    assert.equal(answer, question.replace(numbered, numbered + '解答'), 'answer ' + (k + 1) + ' answers question ' + (k + 1));
    grids.add(question);
  }
  assert.equal(grids.size, 3, 'three different puzzles');
  await page.close();
});

test('the number of puzzles: its label says what it does, and a value it cannot take is said in Japanese', async () => {
  const page = await openPage('kind=upper&seed=5&copies=41&words=CAT');
  assert.equal(await page.$eval('#copies', (e) => e.closest('label').textContent.trim()), '問題の数（ちがう問題）');
  assert.equal(await fieldValue(page, 'copies'), '41', 'a link\'s value is shown as it came');
  for (const value of ['41', '0', '-3', 'abc', '2.5', '']) {
    await page.$eval('#copies', (e, v) => { e.value = v; }, value);
    await page.click('#print');
    assert.equal(await message(page), '問題の数（ちがう問題）には1から40までの整数を入れて下さい。' +
      (value === '' ? '' : '「' + value + '」は使えません'), value);
    assert.equal(await page.$eval('#printPages', (e) => e.childElementCount), 0, value + ': nothing to print');
    assert.equal(await fieldValue(page, 'copies'), value, 'the field keeps what was typed');
    assert.equal(await fieldValue(page, 'number'), '1');
  }
  // Said as soon as the field is left, and gone once the value is one it takes; another
  // message stays.
  await page.$eval('#copies', (e) => { e.value = ''; });
  await page.type('#copies', '50');
  await page.click('#words');
  assert.match(await message(page), /「50」は使えません$/);
  await page.$eval('#copies', (e) => { e.value = ''; });
  await page.type('#copies', '40');
  await page.click('#words');
  assert.equal(await message(page), '');
  await page.$eval('#number', (e) => { e.value = 'x'; });
  await page.click('#print');
  await page.$eval('#copies', (e) => { e.value = ''; });
  await page.type('#copies', '2');
  await page.click('#words');
  assert.equal(await message(page), "'x' は整数ではありません");
  await page.close();
});

test('forty puzzles print as 80 pages in a PDF under 4 MB', async () => {
  const page = await openPage('kind=hiragana&cols=15&rows=15&seed=5&copies=40&words=りんご,みかん,ぶどう,いちご,めろん,すいか');
  const { file, pages } = await printed(page, 'forty.pdf');
  assert.equal(pages, 80);
  const size = fs.statSync(file).size;
  assert.ok(size < 4 * 1024 * 1024, size + ' bytes');
  await page.close();
});
