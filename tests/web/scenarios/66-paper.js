// The print's paper (用紙) and its edge: each paper's PDF has that paper's size, no mark
// comes within 6 mm of its edge, and the sheet sits where nazorio-cli --paper puts it;
// the faces a school asks for, offered and printed where the device has them.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawnSync } = require('node:child_process');
const { CLI, pdfInfo, pdfText, pdfPageImage } = require('../helpers');
const { launchChromium, pageUrl } = require('../chromium');

// Portrait sizes in points (JIS B5 and B4).
const PAPERS = { A4: [595.3, 841.9], B5: [515.9, 728.5], B4: [728.5, 1031.8], A3: [841.9, 1190.6] };
const FRUITS = ['りんご', 'みかん', 'ぶどう', 'いちご', 'すいか', 'もも', 'なし', 'かき', 'うめ', 'びわ', 'めろん', 'ばなな', 'れもん'];
const DPI = 100;
const MM = DPI / 25.4;
const EDGE_MM = 6;

// The distance in mm from each side of page n to the nearest mark (a pixel that is not
// white: light shading counts), and the count of marks within `edge` mm of the edge.
function margins(file, n, edge = EDGE_MM) {
  const { width, height, pixels } = pdfPageImage(file, n, DPI);
  const band = Math.floor(edge * MM) - 1;  // a pixel's rounding either way
  const near = { left: Infinity, right: Infinity, top: Infinity, bottom: Infinity };
  let inBand = 0;
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      if (pixels[y * width + x] >= 250) continue;
      const d = { left: x, right: width - 1 - x, top: y, bottom: height - 1 - y };
      for (const side in d) near[side] = Math.min(near[side], d[side]);
      if (Math.min(d.left, d.right, d.top, d.bottom) < band) ++inBand;
    }
  }
  for (const side in near) near[side] = Math.round((near[side] / MM) * 10) / 10;
  return { near, inBand };
}

function pageSize(file) {
  const m = /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(pdfInfo(file));
  return [Number(m[1]), Number(m[2])];
}

module.exports = [{
  name: 'paper: A4, B5, B4 and A3 print on that paper, every mark 6 mm inside its edge, the sheet where nazorio-cli puts it',
  async run({ engine, scratch }, t) {
    const phrase = 'ありがとう';
    for (const paper of Object.keys(PAPERS)) {
      const fragment = 'kind=hiragana&seed=5&fit=1&phrase=' + encodeURIComponent(phrase) + '&paper=' + paper +
        '&words=' + FRUITS.map(encodeURIComponent).join(',');
      const file = path.join(scratch, 'paper-' + paper + '.pdf');
      const after = await engine.print(fragment, () => {}, file, paper);
      assert.match(pdfInfo(file), /^Pages:\s+2$/m, paper);
      const [w, h] = pageSize(file);
      assert.ok(Math.abs(w - PAPERS[paper][0]) <= 1 && Math.abs(h - PAPERS[paper][1]) <= 1, paper + ': ' + w + ' x ' + h + ' pt');
      assert.match(after.url, paper === 'A4' ? /^[^#]*#(?!.*paper=)/ : new RegExp('&paper=' + paper + '(&|$)'), 'the link keeps the paper');
      const question = margins(file, 1);
      const answer = margins(file, 2);
      t.diagnostic(engine.name + ' ' + paper + ': ' + w + ' x ' + h + ' pt; nearest marks (mm) ' + JSON.stringify(question.near));
      assert.equal(question.inBand, 0, paper + ': the question sheet marks the edge band');
      assert.equal(answer.inBand, 0, paper + ': the answer sheet marks the edge band');
      assert.ok(pdfText(file, 2).replace(/\s+/g, '').includes(phrase), paper + ': the answer sheet spells the phrase');

      // Laid out as the command lays out its PDF: the sheet's top left corner in the same
      // place (the right end hangs on text widths, which differ between faces).
      if (!CLI) { t.skip('NAZORIO_CLI not set'); continue; }
      const wordFile = path.join(scratch, 'paper-words.txt');
      fs.writeFileSync(wordFile, FRUITS.join('\n') + '\n');
      const cliFile = path.join(scratch, 'paper-cli-' + paper + '.pdf');
      const run = spawnSync(CLI, ['--kind', 'hiragana', '--seed', '5', '--fit', '--phrase', phrase, '--paper', paper,
        '--question', cliFile, wordFile], { encoding: 'utf8' });
      assert.equal(run.status, 0, run.stderr);
      const command = margins(cliFile, 1);
      for (const side of ['left', 'top']) {
        assert.ok(Math.abs(question.near[side] - command.near[side]) <= 1,
          paper + ' ' + side + ': the page ' + question.near[side] + ' mm, the command ' + command.near[side] + ' mm');
      }
    }
  },
}, {
  name: 'paper: chosen under 印刷 and carried by the link; a link\'s paper that is none is ignored',
  async run({ open }) {
    const page = await open('kind=upper&seed=5&paper=b5&words=CAT');
    assert.equal(await page.$eval('#paper', (e) => e.value), 'B5');
    assert.equal(await page.$eval('#paper', (e) => e.closest('fieldset').querySelector('legend').textContent), '印刷');
    assert.match(await page.url(), /&paper=B5(&|$)/);
    await page.close();
    const other = await open('kind=upper&seed=5&paper=letter&words=CAT');
    assert.equal(await other.$eval('#paper', (e) => e.value), 'A4');
    assert.doesNotMatch(await other.url(), /paper=/);
    await other.close();
  },
}, {
  name: 'school faces: BIZ UD Gothic, BIZ UD Mincho and Klee One offered where installed, and printed in',
  async run({ engine, open, scratch }, t) {
    // This machine has them (fonts-morisawa-bizud-*, fonts-klee).
    const installed = execFileSync('fc-list', [':', 'family'], { encoding: 'utf8' });
    const faces = ['BIZ UDGothic', 'BIZ UDMincho', 'Klee One'].filter((f) => installed.includes(f));
    if (faces.length < 3) { t.skip('fonts-morisawa-bizud-* and fonts-klee are not all installed'); return; }
    const page = await open();
    await page.waitForFunction(() => !Array.from(document.getElementById('face').options).some((o) => o.value === 'Meiryo'));
    // The probes settle after the first look: wait until the list stops changing.
    await new Promise((resolve) => setTimeout(resolve, 500));
    const offered = await page.$eval('#face', (e) => Array.from(e.options).map((o) => o.value));
    for (const face of faces) assert.ok(offered.includes(face), face + ' in ' + offered.join(', '));
    assert.ok(!offered.includes('Yu Gothic') && !offered.includes('Hiragino Kaku Gothic ProN'), 'faces the machine lacks are not offered: ' + offered.join(', '));
    await page.close();

    // A device without them: the same Chromium with fontconfig told to reject their files.
    await t.test('not offered where the device lacks them', engine.name.startsWith('Chromium') ? {} : { skip: 'run once, in a Chromium of its own' }, async () => {
      const conf = path.join(scratch, 'without-school-faces.conf');
      fs.writeFileSync(conf, '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>\n' +
        '  <include ignore_missing="no">/etc/fonts/fonts.conf</include>\n  <selectfont><rejectfont>\n' +
        ['bizud-gothic', 'bizud-mincho', 'klee'].map((d) => '    <glob>/usr/share/fonts/truetype/' + d + '/*</glob>\n').join('') +
        '  </rejectfont></selectfont>\n</fontconfig>\n');
      const bare = await launchChromium({ ...process.env, FONTCONFIG_FILE: conf });
      try {
        const tab = await bare.newPage();
        await tab.goto(pageUrl());
        await tab.waitForSelector('html[data-ready="1"]');
        await tab.waitForFunction(() => !Array.from(document.getElementById('face').options).some((o) => o.value === 'Meiryo'));
        await new Promise((resolve) => setTimeout(resolve, 500));
        const left = await tab.$eval('#face', (e) => Array.from(e.options).map((o) => o.value));
        for (const face of faces) assert.ok(!left.includes(face), face + ' offered: ' + left.join(', '));
        assert.ok(left.includes('ＭＳ ゴシック') && left.includes('ＭＳ 明朝'), 'the sheets\' own two stay: ' + left.join(', '));
      } finally {
        await bare.close();
      }
    });

    const file = path.join(scratch, 'klee.pdf');
    await engine.print('kind=hiragana&seed=5&font=' + encodeURIComponent('Klee One') + '&words=' + FRUITS.slice(0, 3).map(encodeURIComponent).join(','), () => {}, file);
    const fonts = execFileSync('pdffonts', [file], { encoding: 'utf8' });
    assert.match(fonts, /KleeOne/, 'the grid in Klee One: ' + fonts);
  },
}];
