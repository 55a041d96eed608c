// The browser edition in Debian's Chromium: opened from disk, driven like a teacher
// would, and held against nazorio-cli and the printed PDF.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { launchChromium, pageUrl } = require('./chromium');

const CLI = process.env.NAZORIO_CLI;
const SCHEMA = path.join(__dirname, '../../puzzle/puzzle.schema.json');
const VALIDATOR = path.join(__dirname, '../support/validate-json.py');
const KINDS = ['upper', 'lower', 'hiragana', 'katakana', 'kanji'];

let browser;
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-web-test-'));

before(async () => { browser = await launchChromium(); });
after(async () => {
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// A fresh page on `fragment`, every request it makes recorded.
async function openPage(fragment = '') {
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(pageUrl(fragment));
  await page.waitForSelector('html[data-ready="1"]');
  return { page, requests, errors };
}

// The page's JSON holds to the schema the command's is documented by (Debian's python3-jsonschema).
function assertValid(json, what) {
  const run = spawnSync('/usr/bin/python3', [VALIDATOR, SCHEMA], { input: JSON.stringify(json), encoding: 'utf8' });
  assert.equal(run.status, 0, what + ': ' + run.stdout + run.stderr);
}

const message = (page) => page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
const puzzle = (page) => page.evaluate(() => window.nazorio.puzzle());

async function setForm(page, { words, cols = 15, rows = 15, kind = 'upper', dirs = ['tate', 'naname', 'yoko'] }) {
  await page.evaluate((w, c, r, k, d) => {
    const set = (id, v) => { const e = document.getElementById(id); e.value = v; e.dispatchEvent(new Event('input')); };
    set('words', w);
    set('colsRange', c);
    set('rowsRange', r);
    document.querySelector('input[name="kind"][value="' + k + '"]').checked = true;
    for (const dir of ['tate', 'naname', 'yoko']) document.getElementById(dir).checked = d.includes(dir);
  }, words, cols, rows, KINDS.indexOf(kind), dirs);
}

// Dark pixels of a canvas or of a PNG file's gray image: enough to tell a drawn sheet from a blank one.
const darkCanvasPixels = (page) => page.$eval('#sheet', (c) => {
  const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
  let n = 0;
  for (let i = 0; i < d.length; i += 4) if (d[i] < 128 && d[i + 3] > 0) ++n;
  return n;
});

test('opens from disk with no request leaving the machine; typed words give an answer sheet', async () => {
  const { page, requests, errors } = await openPage();
  assert.equal(await page.title(), 'ナゾリオ');
  assert.equal(await page.$eval('#print', (b) => b.disabled), true);
  assert.equal(await darkCanvasPixels(page), 0);

  await page.click('#words');
  await page.keyboard.type('CAT\nDOG\nBIRD');
  await page.click('#preview');
  const p = await puzzle(page);
  assert.deepEqual(p.words, ['CAT', 'DOG', 'BIRD']);
  assert.equal(p.answers.length, 3);
  assert.equal(p.warning, null);
  assert.ok(await darkCanvasPixels(page) > 500, 'the preview shows a sheet');
  assert.equal(await page.$eval('#print', (b) => b.disabled), false);
  assert.match(page.url(), /seed=\d+/);
  assert.match(page.url(), /words=CAT,DOG,BIRD/);

  for (const url of requests) assert.match(url, /^(file|data):/, url);
  assert.deepEqual(errors, [], 'no script error and no blocked content');
  await page.close();
});

test('every warning and error appears in the page in the window\'s wording', async () => {
  const { page } = await openPage();
  // Which text a warning has is the core's to test; the page shows the one its puzzle
  // carries, its CR LF as a line break.
  const warnings = [
    { words: 'ABCDEF', cols: 3, rows: 3 },
    { words: 'ABCDEF', cols: 10, rows: 3, dirs: ['tate', 'naname'] },
    { words: 'ABCDEF', cols: 3, rows: 10, dirs: ['yoko'] },
    { words: 'AB', dirs: [] },
    { words: 'AB\nCD\nEF', cols: 2, rows: 2 },
  ];
  const shown = new Set();
  for (const form of warnings) {
    await setForm(page, form);
    await page.click('#preview');
    const { warning } = await puzzle(page);
    assert.ok(warning, JSON.stringify(form));
    assert.equal(await message(page), warning.replace(/\r\n/g, '\n'), JSON.stringify(form));
    shown.add(warning);
  }
  assert.equal(shown.size, warnings.length, 'each form stops with a warning of its own');
  assert.equal(await message(page),
    '1000回試行しましたが、適切な組み合わせが見つかりませんでした。\n\nマスの数の設定を変更するか、再試行して下さい。');

  await setForm(page, { words: 'りんご\nねこ😀' });
  await page.click('#preview');
  assert.equal(await message(page), '隠し文字データの2行目の「😀」(U+1F600)はシフトJISにない文字のため使えません');

  await setForm(page, { words: 'CAT' });
  await page.click('#preview');
  assert.equal(await message(page), '');
  await page.$eval('#sentence2', (e) => { e.value = '𠮷のもじ'; });
  await page.click('#preview');
  assert.equal(await message(page), '問題文の2行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません');
  await page.$eval('#sentence2', (e) => { e.value = ''; });

  await page.$eval('#number', (e) => { e.value = '3a'; });
  await page.click('#print');
  assert.equal(await message(page), "'3a' は整数ではありません");
  assert.equal(await page.$eval('#number', (e) => e.value), '3a', 'the number keeps what was typed');

  // A link whose seed is none: the core says so, in Japanese, and makes no puzzle.
  for (const seed of ['12a', '18446744073709551616', '-1']) {
    const opened = await openPage('seed=' + seed + '&words=CAT');
    assert.equal(await message(opened.page), 'リンクのseed「' + seed + '」は0から18446744073709551615までの整数ではありません');
    assert.equal(await puzzle(opened.page), null);
    await opened.page.close();
  }

  await page.$eval('#cols', (e) => { e.value = ''; });
  await page.type('#cols', 'x');
  assert.equal(await message(page), "'x' は整数ではありません");
  assert.equal(await page.$eval('#colsRange', (e) => e.value), '15');
  await page.$eval('#cols', (e) => { e.value = ''; });
  await page.type('#cols', '75');
  assert.equal(await page.$eval('#colsRange', (e) => e.value), '50');
  assert.equal(await page.$eval('#cols', (e) => e.value), '50');
  await page.close();
});

test('one core: the page\'s grid and answers equal nazorio-cli\'s for the same seed', async (t) => {
  if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
  const cases = [
    { kind: 'upper', cols: 15, rows: 15, dirs: ['tate', 'naname', 'yoko'], seed: '5', words: ['CAT', 'DOG', 'BIRD', 'FISH'] },
    { kind: 'lower', cols: 8, rows: 12, dirs: ['yoko'], seed: '18446744073709551615', words: ['apple', 'pear'] },
    { kind: 'hiragana', cols: 15, rows: 15, dirs: ['tate', 'naname', 'yoko'], seed: '5', words: ['りんご', 'みかん'] },
    { kind: 'katakana', cols: 10, rows: 6, dirs: ['tate', 'naname'], seed: '1234567', words: ['リンゴ', 'バナナ', 'イチゴ'] },
    { kind: 'kanji', cols: 50, rows: 50, dirs: ['tate', 'naname', 'yoko'], seed: '42', words: ['学校', '先生', '教室', '算数'] },
    { kind: 'upper', cols: 3, rows: 3, dirs: ['tate', 'naname', 'yoko'], seed: '7', words: ['ABCDEF'] },
    { kind: 'upper', cols: 2, rows: 2, dirs: ['tate', 'naname', 'yoko'], seed: '9', words: ['AB', 'CD', 'EF'] },
  ];
  const wordFile = path.join(scratch, 'words.txt');
  for (const c of cases) {
    fs.writeFileSync(wordFile, c.words.join('\n') + '\n');
    const run = spawnSync(CLI, ['--kind', c.kind, '--cols', String(c.cols), '--rows', String(c.rows),
      '--directions', c.dirs.join(','), '--seed', c.seed, wordFile], { encoding: 'utf8' });
    assert.ok(run.status === 0 || run.status === 1, run.stderr);
    const expected = JSON.parse(run.stdout);

    const fragment = 'kind=' + c.kind + '&cols=' + c.cols + '&rows=' + c.rows + '&dirs=' + c.dirs.join(',') +
      '&seed=' + c.seed + '&words=' + c.words.map(encodeURIComponent).join(',');
    const { page } = await openPage(fragment);
    const shown = await puzzle(page);
    assert.equal(await page.evaluate(() => window.nazorio.seed()), c.seed);
    assert.deepEqual(shown, expected, c.kind + ' ' + c.seed);
    assertValid(shown, c.kind + ' ' + c.seed);
    await page.close();
  }
});

function pdfInfo(file) {
  return execFileSync('pdfinfo', [file], { encoding: 'utf8' });
}
// Page n of a PDF as a gray image: one byte a pixel.
function pdfPageGray(file, n) {
  const out = path.join(scratch, 'page');
  execFileSync('pdftoppm', ['-gray', '-r', '72', '-f', String(n), '-l', String(n), '-singlefile', file, out]);
  const bytes = fs.readFileSync(out + '.pgm');
  fs.rmSync(out + '.pgm');
  // Binary PGM: three header lines (magic, size, maximum), then the pixels.
  let offset = 0;
  for (let lines = 0; lines < 3; ++offset) if (bytes[offset] === 0x0a) ++lines;
  return bytes.subarray(offset);
}
// Pixels that page b darkens against page a: what the answer sheet adds to the question sheet.
function pixelsAdded(file, a, b) {
  const question = pdfPageGray(file, a);
  const answer = pdfPageGray(file, b);
  let added = 0;
  let removed = 0;
  for (let i = 0; i < question.length; ++i) {
    if (answer[i] + 64 < question[i]) ++added;
    if (question[i] + 64 < answer[i]) ++removed;
  }
  return { added, removed };
}
const pdfText = (file, n) => execFileSync('pdftotext', ['-f', String(n), '-l', String(n), file, '-'], { encoding: 'utf8' });

test('print to PDF: question and answer sheets per puzzle, A4 portrait, titled, number advanced', async () => {
  const words = ['りんご', 'みかん', 'ぶどう'];
  const wordFile = path.join(scratch, 'set-words.txt');
  fs.writeFileSync(wordFile, words.join('\n'));
  for (const copies of [1, 3]) {
    const { page } = await openPage('kind=hiragana&cols=15&rows=15&number=3&seed=5&copies=' + copies + '&words=' + words.join(','));
    const shown = await puzzle(page);
    // Typing after the preview changes neither the puzzle printed nor the class set's words.
    await page.$eval('#words', (e) => { e.value = 'すいか'; });
    const file = path.join(scratch, 'sheets.pdf');
    fs.writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
    const info = pdfInfo(file);
    assert.match(info, new RegExp('^Pages:\\s+' + 2 * copies + '$', 'm'));
    assert.match(info, /^Title:\s+パズモ\(No\.3\)$/m);
    assert.match(info, /^Page size:\s+59[45]\.\d+ x 841\.\d+ pts \(A4\)$/m);
    assert.equal(await page.title(), 'ナゾリオ', 'the title is the page\'s own again after printing');
    assert.equal(await page.$eval('#number', (e) => e.value), String(3 + copies));
    assert.match(page.url(), new RegExp('number=' + (3 + copies)));
    assert.match(page.url(), /words=%E3%82%8A/, 'the link keeps the previewed words');

    // The class set is nazorio-cli's for the same seed: grid k on sheets 2k+1 and 2k+2, numbered upwards.
    const set = copies === 1 ? [shown] : JSON.parse(execFileSync(CLI, ['--kind', 'hiragana', '--seed', '5',
      '--count', String(copies), wordFile], { encoding: 'utf8' }));
    assert.equal(set.length, copies);
    assert.deepEqual(set[0], shown, 'the first puzzle of the set is the previewed one');
    const squeeze = (s) => s.replace(/\s+/g, '');
    for (let k = 0; k < copies; ++k) {
      const question = pdfText(file, 2 * k + 1);
      assert.ok(squeeze(question).includes(squeeze(set[k].grid.join(''))), 'puzzle ' + (k + 1) + ': its grid is text in the PDF');
      assert.ok(question.includes('問題No.' + (3 + k)));
      assert.ok(squeeze(question).includes(words.join('')) && !question.includes('すいか'), 'the previewed words');
      assert.equal(squeeze(pdfText(file, 2 * k + 2)), squeeze(question), 'the answer sheet holds the same text');
      const { added, removed } = pixelsAdded(file, 2 * k + 1, 2 * k + 2);
      assert.ok(added > 100 && removed === 0, 'puzzle ' + (k + 1) + ': the answer page only adds the outlines (' + added + ' added, ' + removed + ' removed)');
    }
    await page.close();
  }
});

test('word-list files: code page 932 and UTF-8 load, and save as code page 932 with CR LF', async () => {
  const { page } = await openPage();
  const client = await page.createCDPSession();
  const downloads = fs.mkdtempSync(path.join(scratch, 'dl-'));
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  // Chromium names the file before it has written it: wait for its own word that the download is complete.
  const downloaded = () => new Promise((resolve, reject) => {
    const timer = setTimeout(() => { client.off('Browser.downloadProgress', seen); reject(new Error('no download completed in 10 s')); }, 10000);
    function seen(e) {
      if (e.state === 'inProgress') return;
      client.off('Browser.downloadProgress', seen);
      clearTimeout(timer);
      e.state === 'completed' ? resolve() : reject(new Error('download ' + e.state));
    }
    client.on('Browser.downloadProgress', seen);
  });

  const memo = 'りんご\n～①ＡＢＣ\n  blank  \n\nカタカナ\n';
  const cp932 = execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: memo.replace(/\n/g, '\r\n') });
  const files = {
    'cp932.txt': cp932,
    'lf-only.txt': execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: memo }),
    'utf8.txt': Buffer.from(memo, 'utf8'),
    'utf8-bom.txt': Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(memo.replace(/\n/g, '\r'), 'utf8')]),
  };
  for (const [name, bytes] of Object.entries(files)) {
    const file = path.join(scratch, name);
    fs.writeFileSync(file, bytes);
    await page.$eval('#words', (e) => { e.value = ''; });
    const input = await page.$('#loadFile');
    await input.uploadFile(file);
    await page.waitForFunction(() => document.getElementById('words').value !== '');
    assert.equal(await page.$eval('#words', (e) => e.value), memo, name);

    for (const f of fs.readdirSync(downloads)) fs.rmSync(path.join(downloads, f));
    const done = downloaded();
    await page.click('#save');
    await done;
    const saved = path.join(downloads, '隠し文字データ.txt');
    assert.deepEqual(fs.readFileSync(saved), cp932, name + ' saved');
  }

  await page.$eval('#words', (e) => { e.value = 'りんご\n𠮷野家'; });
  await page.click('#save');
  assert.equal(await message(page), '隠し文字データの2行目の「𠮷」(U+20BB7)はシフトJISにない文字のため使えません');
  await page.close();
});

test('the four conversions work line by line on the memo', async () => {
  const { page } = await openPage();
  const cases = [
    ['#toLower', 'ABC xyz\nＡＢＣ', 'abc xyz\nａｂｃ'],
    ['#toUpper', 'abc\nあいう', 'ABC\nあいう'],
    ['#hiraToKata', 'りんご\nabc\n', 'リンゴ\nabc\n'],
    ['#kataToHira', 'リンゴ\nヴ', 'りんご\nヴ'],
  ];
  for (const [button, before, expected] of cases) {
    await page.$eval('#words', (e, v) => { e.value = v; }, before);
    await page.click(button);
    assert.equal(await page.$eval('#words', (e) => e.value), expected, button);
  }
  await page.click('#clear');
  assert.equal(await page.$eval('#words', (e) => e.value), '');
  await page.close();
});

test('a link\'s text stays text: markup in the fragment makes no element', async () => {
  const markup = '<img src=x onerror="document.title=1">';
  const { page, requests } = await openPage('words=' + encodeURIComponent(markup) + '&s1=' + encodeURIComponent(markup) +
    '&cols=9999&kind=nonsense&seed=notanumber&font=' + encodeURIComponent('x;}body{display:none'));
  assert.equal(await page.$$eval('img', (l) => l.length), 0);
  assert.equal(await page.$eval('#words', (e) => e.value), markup);
  assert.equal(await page.$eval('#cols', (e) => e.value), '50');
  assert.equal(await page.$eval('#face', (e) => e.value), 'ＭＳ ゴシック');
  for (const url of requests) assert.match(url, /^(file|data):/, url);
  await page.close();
});

// The kanji grade: chosen in the form beside 教育漢字 or given by a link, the page's JSON is
// the command's with --grade, and the words' later kanji show under the preview. A link's
// grade that is no grade 1..6 is ignored, as other bad link values are.
test('a kanji grade in the form and in the link gives nazorio-cli\'s JSON', async (t) => {
  if (!CLI) { t.skip('NAZORIO_CLI not set'); return; }
  const words = ['学校', '新潟', '鬱'];
  const wordFile = path.join(scratch, 'grade-words.txt');
  fs.writeFileSync(wordFile, words.join('\n') + '\n');
  const cli = (seed, grade) => {
    const args = ['--kind', 'kanji', '--cols', '8', '--rows', '8', '--seed', seed, ...(grade ? ['--grade', grade] : []), wordFile];
    const run = spawnSync(CLI, args, { encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    return JSON.parse(run.stdout);
  };
  const link = (grade) => 'kind=kanji&cols=8&rows=8&seed=77' + (grade === null ? '' : '&grade=' + grade) +
    '&words=' + words.map(encodeURIComponent).join(',');
  const later = (page) => page.$eval('#laterKanji', (e) => (e.hidden ? '' : e.textContent));

  const linked = await openPage(link('2'));
  const shown = await puzzle(linked.page);
  assert.deepEqual(shown, cli('77', '2'));
  assert.deepEqual(shown.laterKanji, [{ kanji: '潟', grade: 4 }, { kanji: '鬱', grade: null }]);
  assertValid(shown, 'grade 2');
  assert.equal(await later(linked.page), '2年までに習わない漢字: 潟（4年）、鬱（表にない）');
  assert.equal(await linked.page.$eval('#grade', (e) => e.value + (e.disabled ? ' disabled' : '')), '2');
  assert.match(linked.page.url(), /&grade=2&/);
  await linked.page.close();

  const { page } = await openPage();
  await setForm(page, { words: words.join('\n'), cols: 8, rows: 8, kind: 'hiragana' });
  await page.evaluate(() => document.querySelector('input[name="kind"][value="2"]').dispatchEvent(new Event('change')));
  assert.equal(await page.$eval('#grade', (e) => e.disabled), true, 'no grade for hiragana');
  await page.click('input[name="kind"][value="4"]');
  assert.equal(await page.$eval('#grade', (e) => e.disabled), false);
  await page.select('#grade', '5');
  await page.click('#preview');
  const seed = await page.evaluate(() => window.nazorio.seed());
  assert.deepEqual(await puzzle(page), cli(seed, '5'));
  assert.equal(await later(page), '5年までに習わない漢字: 鬱（表にない）');
  await page.close();

  for (const bad of ['0', '7', 'x', '-1', '']) {
    const opened = await openPage(link(bad));
    assert.deepEqual(await puzzle(opened.page), cli('77', null), 'grade=' + bad);
    assert.equal(await later(opened.page), '');
    assert.equal(await message(opened.page), '');
    await opened.page.close();
  }
});
