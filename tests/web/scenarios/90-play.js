// The pupils' play view: a solving link solved word by word through real input events,
// the teacher's 「タブレットで解く」, and links that make no game.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { CLI, puzzle } = require('../helpers');
const { serve } = require('../serve');
const { PAGE } = require('../page');

const AXE = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const linkOf = (c) => 'kind=' + c.kind + '&cols=' + c.cols + '&rows=' + c.rows + '&dirs=tate,naname,yoko&seed=' + c.seed +
  '&words=' + c.words.map(encodeURIComponent).join(',') + (c.extra || '') + '&mode=play';
const HIRAGANA = { kind: 'hiragana', cols: 15, rows: 15, seed: '5', words: ['りんご', 'みかん', 'てんとうむし', 'すいか', 'ぶどう', 'さくらんぼ'] };
const KANJI = { kind: 'kanji', cols: 50, rows: 50, seed: '42', words: ['学校', '先生', '教室', '算数', '国語', '音楽', '図工', '体育'] };

// The puzzle nazorio-cli makes for the same settings and seed.
function cliPuzzle(c, scratch) {
  const file = path.join(scratch, 'play-words.txt');
  fs.writeFileSync(file, c.words.join('\n') + '\n');
  const run = spawnSync(CLI, ['--kind', c.kind, '--cols', String(c.cols), '--rows', String(c.rows), '--seed', c.seed, file], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return JSON.parse(run.stdout);
}

// What the view shows, read from the page as a pupil (or a screen reader) would find it.
const view = (tab) => tab.evaluate(() => ({
  words: Array.from(document.querySelectorAll('#playWords li')).map((li) => [li.firstChild.textContent, li.dataset.found === '1', li.textContent]),
  outlines: document.querySelectorAll('#playMarks .found polygon').length,
  dragging: document.getElementById('playDrag').style.display !== 'none',
  count: document.getElementById('playCount').textContent,
  status: document.getElementById('playStatus').textContent,
  done: !document.getElementById('playDone').hidden,
  time: document.getElementById('playTime').textContent,
  kept: Object.keys(sessionStorage).filter((k) => k.startsWith('nazorio-play:')).map((k) => JSON.parse(sessionStorage.getItem(k))),
}));

// The first and last cell of an answer (cells from 0; a Japanese cell is two bytes).
const ends = (a) => [[a.startRow, (a.startCol - 1) / 2], [a.endRow, (a.endCol - 1) / 2]];

// Viewport points of a drag from cell `from` to cell `to`: their centres, with a stop on
// the way a third of a cell off the line, which the selection snaps back onto.
async function dragPoints(tab, from, to) {
  const box = await tab.evaluate(() => {
    const g = document.getElementById('playGrid');
    g.scrollIntoView({ block: 'nearest' });
    const r = g.getBoundingClientRect();
    return { left: r.left, top: r.top, w: r.width / g.getAttribute('aria-colcount'), h: r.height / g.getAttribute('aria-rowcount') };
  });
  const at = ([row, col], off = 0) => [box.left + (col + 0.5 + off) * box.w, box.top + (row + 0.5 + off) * box.h];
  const mid = [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2];
  return [at(from), at(mid, 0.3), at(to)];
}

async function axeViolations(tab, when) {
  await tab.runScript(AXE);
  const found = await tab.evaluate(() => window.axe.run(document, { resultTypes: ['violations'], preload: false })
    .then((r) => r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).slice(0, 3).join(', '))));
  assert.deepEqual(found, [], 'axe ' + when);
}

async function waitForOutlines(tab, n) {
  await tab.waitForFunction((k) => document.querySelectorAll('#playMarks .found polygon').length >= k, n);
}

// The pointer types the engine can send, in turn.
const POINTERS = { touch: 'touchPointer', mouse: null, pen: 'penPointer' };
const pointers = (engine) => Object.keys(POINTERS).filter((p) => !engine.cannot[POINTERS[p]]);

// Keys pressed one by one, from the grid's cursor cell on, which they move.
async function pressKeys(tab, keys) {
  await tab.evaluate(() => document.querySelector('#playGrid [tabindex="0"]').focus());
  for (const key of keys) await tab.press(key);
}

module.exports = [{
  name: 'play: a seeded 15 × 15 hiragana puzzle solved word by word with touch, mouse and pen; kept over a reload; はじめから',
  async run({ engine, open, scratch, check }) {
    const tab = await open(linkOf(HIRAGANA));
    const p = await puzzle(tab);
    if (CLI) assert.deepEqual(p, cliPuzzle(HIRAGANA, scratch), 'the link\'s puzzle is made again from its seed');
    assert.equal(p.answers.length, HIRAGANA.words.length);

    // Only what a pupil needs: the sentence, the grid in row order, the words.
    const shown = await tab.evaluate(() => ({
      form: getComputedStyle(document.getElementById('form')).display,
      sentence: document.getElementById('playSentence').textContent,
      rows: Array.from(document.querySelectorAll('#playGrid [role="row"]')).map((r) => Array.from(r.children).map((c) => c.textContent).join('')),
      cells: document.querySelectorAll('#playGrid [role="row"] > [role="gridcell"]').length,
      names: Array.from(document.querySelectorAll('#playGrid [role="gridcell"]')).filter((c, i) => i === 0 || i === 16).map((c) => c.getAttribute('aria-label')),
    }));
    assert.equal(shown.form, 'none');
    assert.equal(shown.sentence, '下のわくの中にあることばを見つけて、線でかこみましょう。');
    assert.deepEqual(shown.rows, p.grid);
    assert.equal(shown.cells, 225);
    assert.deepEqual(shown.names, [p.grid[0][0] + ' 1行目 1列目', p.grid[1][1] + ' 2行目 2列目']);
    let v = await view(tab);
    assert.deepEqual(v.words.map((w) => w[0]), HIRAGANA.words);
    assert.equal(v.count, '見つけた数 0 / 6');
    await axeViolations(tab, 'before a game');

    // A wrong selection: the first word less its last cell. Nothing found; the line fades.
    const [s0, e0] = ends(p.answers[0]);
    const short = [e0[0] - Math.sign(e0[0] - s0[0]), e0[1] - Math.sign(e0[1] - s0[1])];
    await tab.drag(await dragPoints(tab, s0, short), pointers(engine)[0]);
    await tab.waitForFunction(() => document.querySelector('#playMarks line.miss') !== null);
    await tab.waitForFunction(() => document.querySelector('#playMarks line.miss') === null);
    v = await view(tab);
    assert.equal(v.outlines, 0);
    assert.equal(v.dragging, false);
    assert.ok(v.words.every((w) => !w[1]));

    // Each word in turn, every other one from its last character back to its first, by
    // each pointer the engine can send; one it cannot is a skipped subtest with its reason.
    for (const [p, need] of Object.entries(POINTERS)) {
      if (need && engine.cannot[need]) await check('finds by a ' + p, need, () => {});
    }
    const kinds = pointers(engine);
    await tab.evaluate(() => {
      window.pointersSeen = new Set();
      document.addEventListener('pointerdown', (e) => window.pointersSeen.add(e.pointerType), true);
    });
    for (let i = 0; i < p.answers.length; ++i) {
      const [start, end] = ends(p.answers[i]);
      const reversed = i % 2 === 1;
      await tab.drag(await dragPoints(tab, reversed ? end : start, reversed ? start : end), kinds[i % kinds.length]);
      await waitForOutlines(tab, i + 1);
      v = await view(tab);
      const word = p.answers[i].word;
      const item = v.words.find((w) => w[0] === word);
      assert.ok(item[1], word + ' crossed off');
      assert.match(item[2], /見つけた/, 'the list says it is found');
      assert.equal(v.outlines, i + 1);
      assert.equal(v.count, '見つけた数 ' + (i + 1) + ' / 6');
      assert.match(v.status, new RegExp('「' + word + '」を見つけたよ'));
      if (i === 2) await axeViolations(tab, 'during a game');
    }
    assert.deepEqual((await tab.evaluate(() => Array.from(window.pointersSeen))).sort(), kinds.slice().sort(), 'the pointers are the ones sent');
    assert.equal(v.done, true);
    assert.match(v.status, /ぜんぶ見つけたね！/);
    assert.match(v.time, /^かかった時間 (\d+分)?\d+秒$/);
    assert.equal(v.kept.length, 1);
    assert.equal(v.kept[0].found.length, 6);
    await axeViolations(tab, 'after a game');

    await check('a reload loses nothing', null, async () => {
      await tab.evaluate(() => { window.beforeReload = true; location.reload(); });
      await tab.waitForFunction(() => !window.beforeReload && document.documentElement.dataset.ready === '1');
      const after = await view(tab);
      assert.equal(after.outlines, 6);
      assert.ok(after.words.every((w) => w[1]));
      assert.equal(after.done, true);
      assert.equal(after.time, v.time);
    });

    // はじめから asks first: やめる keeps the game, はじめからにする clears it.
    await tab.click('#playRestart');
    assert.equal(await tab.evaluate(() => document.getElementById('playConfirm').open), true);
    await tab.click('#playRestartNo');
    assert.equal((await view(tab)).outlines, 6);
    await tab.click('#playRestart');
    await tab.click('#playRestartYes');
    v = await view(tab);
    assert.equal(v.outlines, 0);
    assert.equal(v.done, false);
    assert.equal(v.count, '見つけた数 0 / 6');
    assert.ok(v.words.every((w) => !w[1]));
    assert.deepEqual(v.kept.map((k) => k.found), [[]]);
    assert.deepEqual(tab.errors, []);
    await tab.close();
  },
}, {
  name: 'play: a seeded 50 × 50 kanji puzzle solved with the keys and by dragging',
  async run({ engine, open, scratch }) {
    const tab = await open(linkOf(KANJI));
    const p = await puzzle(tab);
    if (CLI) assert.deepEqual(p, cliPuzzle(KANJI, scratch));
    assert.equal(await tab.evaluate(() => document.querySelectorAll('#playGrid [role="gridcell"]').length), 2500);

    // The keys: arrows to the first character, Space, Escape lets go; again, and Enter on the last.
    const [start, end] = ends(p.answers[0]);
    const arrows = (from, to) => [
      ...Array(Math.abs(to[0] - from[0])).fill(to[0] > from[0] ? 'ArrowDown' : 'ArrowUp'),
      ...Array(Math.abs(to[1] - from[1])).fill(to[1] > from[1] ? 'ArrowRight' : 'ArrowLeft')];
    await pressKeys(tab, [...arrows([0, 0], start), ' ', ...arrows(start, end)]);
    let v = await view(tab);
    assert.equal(v.dragging, true, 'the line from the first character follows the cursor');
    assert.equal(await tab.evaluate(() => document.activeElement.getAttribute('aria-label')),
      Array.from(p.grid[end[0]])[end[1]] + ' ' + (end[0] + 1) + '行目 ' + (end[1] + 1) + '列目');
    await pressKeys(tab, ['Escape']);
    v = await view(tab);
    assert.equal(v.dragging, false);
    assert.equal(v.outlines, 0);
    await pressKeys(tab, [...arrows(end, start), ' ', ...arrows(start, end), 'Enter']);
    await waitForOutlines(tab, 1);

    const kinds = pointers(engine);
    for (let i = 1; i < p.answers.length; ++i) {
      const [s, e] = ends(p.answers[i]);
      const reversed = i % 2 === 0;
      await tab.drag(await dragPoints(tab, reversed ? e : s, reversed ? s : e), kinds[i % kinds.length]);
      await waitForOutlines(tab, i + 1);
      v = await view(tab);
      assert.ok(v.words.find((w) => w[0] === p.answers[i].word)[1], p.answers[i].word);
      assert.equal(v.count, '見つけた数 ' + (i + 1) + ' / 8');
    }
    assert.equal(v.done, true);
    assert.match(v.status, /ぜんぶ見つけたね！ かかった時間/);
    assert.deepEqual(tab.errors, []);
    await tab.close();
  },
}, {
  name: 'play: 出さない shows the number of words; a link that makes no game says so in Japanese',
  async run({ open }) {
    // Another seed: a tab that solved the same puzzle before (WebKit's one tab) would show its finds.
    const hidden = await open(linkOf({ ...HIRAGANA, seed: '6', extra: '&list=hide' }));
    assert.equal(await hidden.$eval('#playWordsTitle', (h) => h.textContent), 'かくれていることばは 6 こ');
    assert.equal(await hidden.$$eval('#playWords li', (items) => items.length), 0);
    await hidden.close();

    const cases = [
      { what: 'no puzzle', fragment: 'mode=play', message: /このリンクには問題が入っていません/ },
      { what: 'a seed that is no number', fragment: 'kind=upper&seed=abc&words=CAT&mode=play', message: /リンクのseed「abc」は/ },
      { what: 'an unknown kind: the default kind cannot hold the words', fragment: 'kind=greek&seed=3&words=%E3%81%AD%E3%81%93&mode=play', message: /英語のマスには隠せません。[\s\S]*このリンクの問題は解けません/ },
      { what: 'sizes out of range and not numbers: the default and the nearest', fragment: 'kind=upper&cols=abc&rows=999&dirs=tate&seed=3&words=CAT,DOG&mode=play', cells: 15 * 50 },
      { what: 'directions that name none: the teacher\'s own message', fragment: 'kind=upper&dirs=up&seed=3&words=CAT&mode=play', message: /隠す方向の指定を１つはして下さい。[\s\S]*解けません/ },
    ];
    for (const c of cases) {
      const tab = await open(c.fragment);
      const shown = await tab.evaluate(() => ({
        message: document.getElementById('playMessage').hidden ? null : document.getElementById('playMessage').textContent,
        cells: document.getElementById('playGame').hidden ? 0 : document.querySelectorAll('#playGrid [role="gridcell"]').length,
        form: getComputedStyle(document.getElementById('form')).display,
      }));
      assert.equal(shown.form, 'none', c.what);
      if (c.message) {
        assert.match(shown.message || '', c.message, c.what);
        assert.equal(shown.cells, 0, c.what);
      } else {
        assert.equal(shown.message, null, c.what);
        assert.equal(shown.cells, c.cells, c.what);
      }
      assert.deepEqual(tab.errors, [], c.what);
      await tab.close();
    }
    // Another mode is no solving link: the teacher's page.
    const teacher = await open('kind=upper&seed=3&words=CAT&mode=quiz');
    assert.notEqual(await teacher.evaluate(() => getComputedStyle(document.getElementById('form')).display), 'none');
    assert.equal(await teacher.evaluate(() => document.getElementById('play').hidden), true);
    await teacher.close();
  },
}, {
  name: 'play: the teacher\'s solving link, copied and as a QR code; served, the game makes no request',
  async run({ engine, open }) {
    const teacher = await open(linkOf(HIRAGANA).replace('&mode=play', ''));
    await teacher.click('#playShareOpen');
    await teacher.waitForFunction(() => document.querySelector('#playQr svg path') !== null);
    const share = await teacher.evaluate(() => ({
      link: document.getElementById('playLink').value,
      url: location.href,
      local: !document.getElementById('playLocal').hidden,
      modules: document.querySelector('#playQr svg').getAttribute('viewBox'),
    }));
    assert.equal(share.link, share.url + '&mode=play');
    assert.equal(share.local, true, 'from disk the link is said to work on this device only');
    assert.match(share.modules, /^0 0 \d+ \d+$/);
    await teacher.click('#playCopy');
    await teacher.waitForFunction(() => document.getElementById('playCopied').textContent !== '');
    assert.match(await teacher.$eval('#playCopied', (p) => p.textContent), /コピー/);
    const teachersPuzzle = await puzzle(teacher);
    assert.deepEqual(teacher.errors, []);
    await teacher.close();

    const pupil = await open(share.link.slice(share.link.indexOf('#') + 1));
    assert.deepEqual(await puzzle(pupil), teachersPuzzle, 'the solving link makes the previewed puzzle');
    await pupil.close();

    // Served as a school would serve it: every request is one of the page's own files, and
    // none at all goes out while the game is played.
    const server = await serve();
    try {
      const tab = await engine.open(linkOf(HIRAGANA), { at: server.url });
      const p = await puzzle(tab);
      // Loaded: the page's files, and those the service worker keeps on a first visit.
      await tab.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      const loaded = server.requests.length;
      for (let i = 0; i < 2; ++i) {
        const [s, e] = ends(p.answers[i]);
        await tab.drag(await dragPoints(tab, s, e), pointers(engine)[0]);
        await waitForOutlines(tab, i + 1);
      }
      await tab.click('#playRestart');
      await tab.click('#playRestartYes');
      // The browser's own look for a newer worker (Firefox makes one at times) is not the game's.
      assert.deepEqual(server.requests.slice(loaded).filter((r) => r !== '/sw.js'), [], 'no request during the game');
      // The browser's own look for an icon, which the page does not name, is its only 404.
      const own = server.requests.filter((r) => r !== '/favicon.ico');
      for (const r of own) assert.ok(fs.existsSync(path.join(path.dirname(PAGE), r)), r);
      assert.ok(own.includes('/nazorio.js'));
      // The page itself never loads the QR encoder (the service worker keeps it for the teacher).
      const loadsQr = () => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/qr.js'));
      assert.equal(await tab.evaluate(loadsQr), false, 'the QR encoder only for the teacher\'s link');
      const missing = server.requests.length - own.length;
      assert.deepEqual(tab.errors.filter((e) => !(missing && /status of 404/.test(e))), []);
      await tab.close();

      // Served, the teacher's link works on any device: no note; the QR encoder comes now.
      const teachers = linkOf(HIRAGANA).replace('&mode=play', '');
      const served = await engine.open(teachers, { at: server.url });
      await served.click('#playShareOpen');
      await served.waitForFunction(() => document.querySelector('#playQr svg path') !== null);
      assert.equal(await served.evaluate(() => document.getElementById('playLocal').hidden), true);
      assert.match(await served.$eval('#playLink', (f) => f.value), new RegExp('^' + server.origin + '/index\\.html#.*&mode=play$'));
      assert.equal(await served.evaluate(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/qr.js'))), true);
      await served.close();
    } finally {
      await server.close();
    }
  },
}];
