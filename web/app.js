// ナゾリオ in the browser: the form, the preview, printing, links and word-list files.
// Generation and the page layout run in the core (nazorio-core.js); this script reads
// the form, calls the core and draws the operations the core's renderer records.
'use strict';

(function () {
  // The first preview's steps, as performance marks for the benchmark: this script's
  // start, the core ready, the puzzle made, the faces ready, the sheet drawn.
  const mark = (step) => performance.mark('nazorio-' + step);
  mark('script');
  const { DIRECTIONS } = NazorioLink;
  const PREVIEW_W = 320;
  const PREVIEW_H = 441;
  const MAX_COPIES = 40;
  const SVG_NS = 'http://www.w3.org/2000/svg';

  // The page's own faces (faces.css), subsets of BIZ UD Gothic and Mincho made with the
  // page, stand in for the sheets' two faces on every device; a character beyond them comes
  // from the faces after them (the device's full BIZ UD face first, where it has one).
  const OWN_FACES = ['16px "BIZ UDGothic Nazorio"', '16px "BIZ UDMincho Nazorio"'];
  // The faces the sheets name, with installed faces of the same kind after them.
  const GOTHIC = '"IPAGothic", "Noto Sans Mono CJK JP", "Noto Sans CJK JP", "Yu Gothic", "Hiragino Kaku Gothic ProN", monospace';
  const MINCHO = '"IPAMincho", "Noto Serif CJK JP", "Yu Mincho", "Hiragino Mincho ProN", serif';
  const FACE_STACKS = {
    'ＭＳ ゴシック': '"BIZ UDGothic Nazorio", "BIZ UDGothic", "ＭＳ ゴシック", "MS Gothic", ' + GOTHIC,
    'ＭＳ 明朝': '"BIZ UDMincho Nazorio", "BIZ UDMincho", "ＭＳ 明朝", "MS Mincho", ' + MINCHO,
    'IPAGothic': GOTHIC,
    'IPAMincho': MINCHO,
    'Noto Sans JP': '"Noto Sans JP", "Noto Sans CJK JP", sans-serif',
    'Yu Gothic': '"Yu Gothic", "YuGothic", sans-serif',
    'Hiragino Kaku Gothic ProN': '"Hiragino Kaku Gothic ProN", sans-serif',
    'Meiryo': '"Meiryo", sans-serif',
    'BIZ UDGothic': '"BIZ UDGothic", "BIZ UDGothic Nazorio", ' + GOTHIC,
    'BIZ UDMincho': '"BIZ UDMincho", "BIZ UDMincho Nazorio", ' + MINCHO,
    'Klee One': '"Klee One", "BIZ UDGothic Nazorio", ' + GOTHIC,
  };
  // Faces a school asks for, offered where the device has them installed: the names a
  // local() source finds them by (full and PostScript names; family names for WebKit).
  const SCHOOL_FACES = {
    'BIZ UDGothic': ['BIZ UDGothic', 'BIZUDGothic-Regular'],
    'BIZ UDMincho': ['BIZ UDMincho', 'BIZUDMincho-Regular'],
    'Klee One': ['Klee One Regular', 'KleeOne-Regular', 'Klee One'],
  };

  const $ = (id) => document.getElementById(id);
  const form = {
    sentence1: $('sentence1'), sentence2: $('sentence2'), words: $('words'),
    cols: $('cols'), colsRange: $('colsRange'), rows: $('rows'), rowsRange: $('rowsRange'),
    tate: $('tate'), naname: $('naname'), yoko: $('yoko'),
    number: $('number'), copies: $('copies'), sheets: $('sheets'), face: $('face'), color: $('color'),
    preview: $('preview'), print: $('print'), message: $('message'), sheet: $('sheet'),
    printPages: $('printPages'), loadFile: $('loadFile'), saveEncoding: $('saveEncoding'),
    grade: $('grade'), laterKanji: $('laterKanji'), copyLink: $('copyLink'), announce: $('announce'),
    phrase: $('phrase'), fit: $('fit'), paper: $('paper'),
  };

  // ---- Fonts: a character cell of h canvas units, as the core's canvas contract asks.
  const measure = document.createElement('canvas').getContext('2d');
  const faceMetrics = new Map();
  function stackFor(face) { return FACE_STACKS[face] || FACE_STACKS['ＭＳ ゴシック']; }
  function metricsOf(face) {
    let m = faceMetrics.get(face);
    if (m) return m;
    measure.font = '1000px ' + stackFor(face);
    const t = measure.measureText('あ');
    const ascent = t.fontBoundingBoxAscent || 880;
    const descent = t.fontBoundingBoxDescent || 120;
    m = { cell: (ascent + descent) / 1000, ascent: ascent / 1000 };
    faceMetrics.set(face, m);
    return m;
  }
  const fonts = new Map();
  function fontFor(face, height) {
    const key = face + '\n' + height;
    let f = fonts.get(key);
    if (!f) {
      const m = metricsOf(face);
      const px = height / m.cell;
      f = { css: px + 'px ' + stackFor(face), family: stackFor(face), px, ascent: m.ascent * px };
      fonts.set(key, f);
    }
    return f;
  }
  function textWidth(face, height, text) {
    measure.font = fontFor(face, height).css;
    return Math.round(measure.measureText(text).width);
  }

  // The parts of the own faces that `text` needs are fetched when a sheet is to be drawn,
  // never on opening, and the sheet waits for them so that its layout is measured in the
  // faces it is drawn in ('あ' stands for what every sheet draws; the kanji part comes only
  // for kanji in the text). A part that cannot be fetched leaves its characters to the
  // faces after it in the stack.
  function whenOwnFaces(text, draw) {
    // Each character once: the browser matches every one against every part's ranges.
    const wanted = Array.from(new Set('あ' + text)).join('');
    if (OWN_FACES.every((font) => document.fonts.check(font, wanted))) { draw(); return Promise.resolve(); }
    return Promise.allSettled(OWN_FACES.map((font) => document.fonts.load(font, wanted))).then(() => {
      faceMetrics.clear();  // anything measured before they came was measured in others
      fonts.clear();
      draw();
    });
  }
  // What a sheet of the last preview draws beyond its captions.
  function sheetText(puzzles = state.puzzle ? [state.puzzle.json] : []) {
    return puzzles.map((p) => p.grid.join('') + p.words.join('')).join('') + form.sentence1.value + form.sentence2.value;
  }

  // A face is installed when text in it measures otherwise than in both generic fallbacks.
  // Latin letters tell as well as kana (a Japanese face has both, and the two generics
  // differ), without the generics' long search for a face with kana.
  function isInstalled(face) {
    const sample = 'MWil';
    return ['monospace', 'serif'].some((generic) => {
      measure.font = '40px ' + generic;
      const plain = measure.measureText(sample).width;
      measure.font = '40px "' + face + '", ' + generic;
      return measure.measureText(sample).width !== plain;
    });
  }

  // A school face is installed when a face of its local() names loads.
  function hasLocalFace(names) {
    if (typeof FontFace !== 'function') return Promise.resolve(false);
    const src = names.map((n) => 'local("' + n + '")').join(', ');
    return new FontFace('Nazorio probe', src).load().then(() => true, () => false);
  }

  // The grid-face list offers the sheets' own two faces, the one chosen, and the installed others.
  // One face a task: probing a face looks up and loads it, and the page stays responsive.
  function offerInstalledFaces(options = Array.from(form.face.options)) {
    const option = options.shift();
    if (!option) return;
    if (!option.value.startsWith('ＭＳ ') && !option.selected) {
      if (SCHOOL_FACES[option.value]) {
        hasLocalFace(SCHOOL_FACES[option.value]).then((has) => { if (!has && !option.selected) option.remove(); });
      } else if (!isInstalled(option.value)) {
        option.remove();
      }
    }
    setTimeout(offerInstalledFaces, 0, options);
  }

  // ---- Replaying the renderer's operations onto a surface.
  const rgb = (c) => 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')';
  function replay(ops, surface) {
    const s = { pen: [0, 0, 0], dot: false, width: 1, clear: false, brush: [255, 255, 255], face: '', height: 0, ink: [0, 0, 0] };
    for (const op of ops) {
      switch (op[0]) {
        case 'pc': s.pen = op.slice(1); break;
        case 'ps': s.dot = op[1] === 1; break;
        case 'pw': s.width = op[1]; break;
        case 'bs': s.clear = op[1] === 1; break;
        case 'bc': s.brush = op.slice(1); break;
        case 'fn': s.face = op[1]; break;
        case 'fh': s.height = op[1]; break;
        case 'fc': s.ink = op.slice(1); break;
        case 'R': {
          const [, x1, y1, x2, y2] = op;
          if (x2 > x1 && y2 > y1) surface.rect(x1, y1, x2 - x1, y2 - y1, hidesOwnStroke(s) ? Object.assign({}, s, { width: 0 }) : s);
          break;
        }
        case 'P': {
          const points = [];
          for (let i = 1; i + 1 < op.length; i += 2) points.push([op[i] + 0.5, op[i + 1] + 0.5]);
          if (points.length) surface.polygon(points, s);
          break;
        }
        case 'T':
          if (s.height > 0 && op[3]) surface.text(op[1], op[2], op[3], fontFor(s.face, s.height), s);
          break;
      }
    }
    if (surface.end) surface.end();
  }

  // A rectangle's pen lies inside it, so a pen of the brush's own colour over a solid
  // brush changes no pixel: the page's white dotted frame. Left out, since a print to
  // PDF would otherwise carry each of its dots (some 12,000 a sheet) as a path of its own.
  function hidesOwnStroke(s) {
    return !s.clear && s.pen[0] === s.brush[0] && s.pen[1] === s.brush[1] && s.pen[2] === s.brush[2];
  }

  // The pen of a rectangle lies inside it: its stroke runs half a pen inside the edge.
  function innerRect(x, y, w, h, pen) {
    const band = Math.min(pen, Math.ceil(w / 2), Math.ceil(h / 2));
    return { x: x + band / 2, y: y + band / 2, w: w - band, h: h - band, band };
  }

  function canvasSurface(ctx) {
    let lastFont = null;
    let lastInk = null;
    const fill = (color) => { ctx.fillStyle = color; lastInk = null; };
    return {
      rect(x, y, w, h, s) {
        if (!s.clear) { fill(rgb(s.brush)); ctx.fillRect(x, y, w, h); }
        if (s.width <= 0) return;
        const r = innerRect(x, y, w, h, s.width);
        ctx.lineWidth = r.band;
        ctx.setLineDash(s.dot ? [r.band, r.band] : []);
        ctx.strokeStyle = rgb(s.pen);
        ctx.strokeRect(r.x, r.y, r.w, r.h);
      },
      polygon(points, s) {
        ctx.beginPath();
        points.forEach(([x, y], i) => (i ? ctx.lineTo(x, y) : ctx.moveTo(x, y)));
        ctx.closePath();
        if (!s.clear) { fill(rgb(s.brush)); ctx.fill(); }
        if (s.width <= 0) return;
        ctx.lineWidth = s.width;
        ctx.lineJoin = 'miter';
        ctx.setLineDash(s.dot ? [s.width, s.width] : []);
        ctx.strokeStyle = rgb(s.pen);
        ctx.stroke();
      },
      // Setting a font or a colour parses CSS: done only when it changes (2,500 cells a sheet).
      text(x, y, str, font, s) {
        if (font.css !== lastFont) { ctx.font = font.css; lastFont = font.css; }
        if (!s.clear) { fill(rgb(s.brush)); ctx.fillRect(x, y, ctx.measureText(str).width, s.height); }
        const ink = rgb(s.ink);
        if (ink !== lastInk) { ctx.fillStyle = ink; lastInk = ink; }
        ctx.fillText(str, x, y + font.ascent);
      },
    };
  }

  function svgSurface(svg) {
    const add = (name, attributes) => {
      const e = document.createElementNS(SVG_NS, name);
      for (const k in attributes) e.setAttribute(k, attributes[k]);
      svg.appendChild(e);
      return e;
    };
    const paint = (s, band) => ({
      fill: s.clear ? 'none' : rgb(s.brush),
      stroke: band > 0 ? rgb(s.pen) : 'none',
      'stroke-width': band,
      'stroke-dasharray': s.dot && band > 0 ? band + ' ' + band : 'none',
      'stroke-linejoin': 'miter',
    });
    // A row of one-character texts on one baseline, in one font and ink (a grid row), is
    // one text element with an x for each character: a print to PDF tags every text
    // element, and one a cell made a class set's PDF several megabytes larger.
    let run = null;
    const flush = () => {
      if (!run) return;
      const t = add('text', { x: run.xs.join(' '), y: run.y, fill: run.fill, 'font-size': run.font.px, 'font-family': run.font.family });
      t.setAttributeNS('http://www.w3.org/XML/1998/namespace', 'xml:space', 'preserve');
      t.textContent = run.text;
      run = null;
    };
    return {
      rect(x, y, w, h, s) {
        flush();
        if (!s.clear) add('rect', { x, y, width: w, height: h, fill: rgb(s.brush) });
        if (s.width <= 0) return;
        const r = innerRect(x, y, w, h, s.width);
        add('rect', Object.assign({ x: r.x, y: r.y, width: r.w, height: r.h }, paint(Object.assign({}, s, { clear: true }), r.band)));
      },
      polygon(points, s) {
        flush();
        add('polygon', Object.assign({ points: points.map((p) => p.join(',')).join(' ') }, paint(s, Math.max(s.width, 0))));
      },
      text(x, y, str, font, s) {
        const fill = rgb(s.ink);
        const baseline = y + font.ascent;
        const one = str.length === 1;
        if (run && one && run.one && run.y === baseline && run.font === font && run.fill === fill) {
          run.xs.push(x);
          run.text += str;
          return;
        }
        flush();
        run = { xs: [x], y: baseline, font, fill, text: str, one };
      },
      end() { flush(); },
    };
  }

  // ---- The core.
  let core = null;
  let session = 0;
  function call(name, types, args) {
    const text = core.ccall(name, 'string', types, args);
    return text ? JSON.parse(text) : {};
  }

  // ---- Messages, in the page rather than in a modal box, and said by a screen reader
  // through a live region that is always there (a region that appears is not always read).
  function showMessage(text, isError) {
    form.message.textContent = text.replace(/\r\n/g, '\n');
    form.message.className = isError ? 'error' : 'warning';
    form.message.hidden = false;
    form.announce.textContent = form.message.textContent;
  }
  function clearMessage() { form.message.hidden = true; form.message.textContent = ''; form.announce.textContent = ''; }

  // ---- The form.
  const state = {
    printNo: 1,        // the number on the sheets: set at start and by each print
    puzzle: null,      // the last preview's puzzle: { seed, request, json }
    printing: null,    // { number, count } of the sheets being printed, between preparing and finishing a print
    title: document.title,  // the page's own title, given back after printing
    lastPreviewMs: 0,
    lastPrintMs: 0,    // preparing the sheets of the last print
    firstPreviewAt: null,  // ms from the page's opening to its first preview drawn
    drawing: Promise.resolve(),  // settles once the last preview is drawn
  };

  function selectedIndex(name) {
    const checked = document.querySelector('input[name="' + name + '"]:checked');
    return checked ? Number(checked.value) : 0;
  }
  function setSelected(name, value) {
    const input = document.querySelector('input[name="' + name + '"][value="' + value + '"]');
    if (input) input.checked = true;
  }
  function colorOf(hex) {
    return [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  }

  function strToInt(text) {
    const ptr = core._malloc(4);
    try {
      const ok = core.ccall('nazorio_str_to_int', 'number', ['string', 'number'], [text, ptr]);
      return ok ? core.HEAP32[ptr >> 2] : null;
    } finally { core._free(ptr); }
  }
  function notAnInteger(text) { return "'" + text + "' は整数ではありません"; }

  // A grid-size box and its slider: the box follows the slider; a typed number moves the
  // slider, clamped to 1..50, and the box shows the clamped number when it moved.
  function pairSize(box, range) {
    range.addEventListener('input', () => { box.value = range.value; });
    box.addEventListener('input', () => {
      const n = strToInt(box.value);
      if (n === null) { showMessage(notAnInteger(box.value), true); return; }
      const clamped = Math.min(50, Math.max(1, n));
      if (String(clamped) !== range.value) { range.value = clamped; box.value = clamped; }
    });
  }

  function randomSeed() {
    const words = crypto.getRandomValues(new Uint32Array(2));
    return ((BigInt(words[0]) << 32n) | BigInt(words[1])).toString();
  }

  // What generation reads from the form, kept with the puzzle so that the copies of a
  // class set are made from the previewed settings even if the form has changed since.
  function generationRequest() {
    return [selectedIndex('kind'), Number(form.colsRange.value), Number(form.rowsRange.value),
      form.tate.checked ? 1 : 0, form.naname.checked ? 1 : 0, form.yoko.checked ? 1 : 0, form.words.value,
      gradeOfForm(), phraseOfForm()];
  }

  // ---- The answer phrase (答えの言葉): its text, its order (横書き rows, 縦書き columns) and
  // whether the grid is fitted to it (マスを合わせる), as nazorio-cli --phrase, --phrase-order, --fit.
  function phraseOfForm() {
    return { text: form.phrase.value, columns: selectedIndex('phraseOrder'), fit: form.fit.checked ? 1 : 0 };
  }
  // A grid size in both size pairs, box and slider; a null leaves its pair as it is.
  function showGridSize(cols, rows) {
    for (const [n, box, range] of [[cols, form.cols, form.colsRange], [rows, form.rows, form.rowsRange]]) {
      if (n !== null) { box.value = n; range.value = n; }
    }
  }
  // A fitted grid's size in the form's size boxes, and in the request kept with the puzzle.
  function showFittedSize(request) {
    const size = call('nazorio_grid_size', ['number'], [session]);
    showGridSize(size.cols, size.rows);
    request[1] = size.cols;
    request[2] = size.rows;
  }

  // ---- The kanji grade: chosen beside 教育漢字, for that kind only (0: 指定なし).
  function gradeOfForm() { return selectedIndex('kind') === 4 ? Number(form.grade.value) : 0; }
  function syncGrade() { form.grade.disabled = selectedIndex('kind') !== 4; }
  function showLaterKanji() {
    const text = call('nazorio_later_kanji', ['number'], [session]).text || '';
    form.laterKanji.textContent = text;
    form.laterKanji.hidden = text === '';
  }

  // One puzzle (count 1) or a class set, as nazorio-cli --seed [--count] makes them.
  function generate(seed, request, count) {
    const [kind, cols, rows, tate, naname, yoko, words, grade, phrase] = request;
    core.ccall('nazorio_set_grade', null, ['number', 'number'], [session, grade]);
    core.ccall('nazorio_set_phrase', null, ['number', 'string', 'number', 'number'], [session, phrase.text, phrase.columns, phrase.fit]);
    const reply = call('nazorio_generate',
      ['number', 'number', 'number', 'number', 'number', 'number', 'number', 'string', 'string', 'number'],
      [session, kind, cols, rows, tate, naname, yoko, seed, words, count]);
    if (reply.error) { showMessage(reply.error, true); return null; }
    return reply;
  }

  // A sheet of puzzle `index` of the last generation.
  function render(index, answers, width, height, number) {
    const c = colorOf(form.color.value);
    const reply = call('nazorio_render',
      ['number', 'number', 'number', 'number', 'number', 'string', 'string', 'number', 'number', 'string', 'number', 'number', 'number'],
      [session, index, answers, width, height, form.sentence1.value, form.sentence2.value, selectedIndex('list'), number,
        form.face.value, c[0], c[1], c[2]]);
    if (reply.error) { showMessage(reply.error, true); return null; }
    return reply.ops;
  }

  // The answer sheet in the preview box, at the size the box is shown (it grows on a
  // tablet) and at the screen's own pixel density.
  function drawPreview() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.round((form.sheet.clientWidth || PREVIEW_W) * ratio);
    const h = Math.round((form.sheet.clientHeight || PREVIEW_H) * ratio);
    const ops = render(0, 1, w, h, state.printNo);
    if (!ops) return false;
    form.sheet.width = w;
    form.sheet.height = h;
    const ctx = form.sheet.getContext('2d');
    ctx.clearRect(0, 0, w, h);
    replay(ops, canvasSurface(ctx));
    return true;
  }

  // What the preview shows, in words, for those who cannot see it.
  function describeSheet(request, puzzle) {
    const [kind, cols, rows, , , , , grade] = request;
    const kindName = document.querySelector('input[name="kind"][value="' + kind + '"]').parentNode.textContent.trim();
    form.sheet.setAttribute('aria-label', 'プレビュー（解答）: ' + cols + '×' + rows + 'マス、' + kindName +
      (grade ? '（' + grade + '年まで）' : '') + '、隠し文字' + puzzle.words.length + '語' +
      (puzzle.warning ? '。' + puzzle.warning.replace(/\s+/g, ' ').trim() : ''));
  }

  // After プレビュー the preview is in view, on a phone too, where it lies under the form.
  function revealPreview() {
    const box = form.sheet.getBoundingClientRect();
    if (box.top < 0 || box.bottom > window.innerHeight) form.sheet.scrollIntoView({ block: box.height > window.innerHeight ? 'start' : 'end' });
  }

  // プレビュー: a new puzzle (from `seed` when a link gives one), shown as its answer sheet.
  function preview(seed) {
    const start = performance.now();
    clearMessage();
    const useSeed = seed || randomSeed();
    const request = generationRequest();
    const puzzle = generate(useSeed, request, 1);
    if (!puzzle) return;
    if (request[8].fit) showFittedSize(request);
    state.puzzle = { seed: useSeed, request, json: puzzle };
    showLaterKanji();
    if (puzzle.warning) showMessage(puzzle.warning, false);
    describeSheet(request, puzzle);
    const first = state.firstPreviewAt === null;
    if (first) mark('generated');
    state.drawing = whenOwnFaces(sheetText(), () => {
      if (first) mark('faces');
      if (!drawPreview()) return;
      form.print.disabled = false;
      form.copyLink.disabled = false;
      writeFragment();
      state.lastPreviewMs = performance.now() - start;
      if (state.firstPreviewAt === null) { state.firstPreviewAt = performance.now(); mark('drawn'); }
    });
    return true;
  }

  // The number of different puzzles to print, by the window's integer rule; null when
  // the field holds no whole number from 1 to MAX_COPIES.
  function copiesWanted() {
    const n = strToInt(form.copies.value);
    return n !== null && n >= 1 && n <= MAX_COPIES ? n : null;
  }
  function copiesMessage(text) {
    return '問題の数（ちがう問題）には1から' + MAX_COPIES + 'までの整数を入れて下さい。' + (text === '' ? '' : '「' + text + '」は使えません');
  }

  // The paper chosen under 印刷 (用紙).
  function paperOfForm() { return NazorioPaper.named(form.paper.value) || 'A4'; }

  // The sheets to print: every question sheet, then every answer sheet in the same order,
  // or only the one kind chosen, so that a class set comes off the printer ready to hand
  // out. A class set is the set nazorio-cli --count makes from the previewed seed and
  // settings: its first puzzle is the previewed one, and the numbers go up by one a puzzle.
  function preparePrint() {
    const start = performance.now();
    const plan = planPrint();
    const ready = plan !== null && drawSheets(plan);
    state.lastPrintMs = performance.now() - start;
    return ready;
  }
  // The puzzles to print and the sheets chosen; null when the form says otherwise (and why).
  function planPrint() {
    form.printPages.replaceChildren();  // never the sheets of an earlier print
    if (!state.puzzle) return null;
    const number = strToInt(form.number.value);
    if (number === null) { showMessage(notAnInteger(form.number.value), true); return null; }
    const copies = copiesWanted();
    if (copies === null) { showMessage(copiesMessage(form.copies.value), true); return null; }
    clearMessage();
    let puzzles = [state.puzzle.json];
    if (copies > 1) {
      puzzles = generate(state.puzzle.seed, state.puzzle.request, copies);
      if (!puzzles) return null;
      const warning = puzzles[puzzles.length - 1].warning;
      if (warning) showMessage(warning, false);
    }
    return { number, puzzles, sheets: form.sheets.value, from: state.puzzle };
  }
  function drawSheets({ number, puzzles, sheets }) {
    const count = puzzles.length;
    const flags = sheets === 'questions' ? [0] : sheets === 'answers' ? [1] : [0, 1];
    const paper = paperOfForm();
    const printable = NazorioPaper.printablePage(paper);
    const pages = [];
    for (const answers of flags) {
      for (let k = 0; k < count; ++k) {
        const ops = render(k, answers, printable.width, printable.height, (number + k) | 0);
        if (!ops) return false;
        pages.push(NazorioPaper.sheetPage(paper, (page) => replay(ops, svgSurface(page))));
      }
    }
    NazorioPaper.printOn(paper);
    // The form is hidden in print: a heading, with no text to print, names the sheets for
    // a screen reader (the pages are the print layout's main part, see index.html).
    const heading = document.createElement('h1');
    heading.className = 'unseen';
    heading.setAttribute('aria-label', 'パズモ(No.' + number + ')');
    form.printPages.replaceChildren(heading, ...pages);
    // Questions alone leave the number, so that the answers printed next match them.
    state.printing = { number, count: sheets === 'questions' ? 0 : count };
    state.title = document.title;
    document.title = 'パズモ(No.' + number + ')';
    return true;
  }

  // After printing: the title back, and the next number, as the window does after its two
  // jobs (after a class set, the number after its last puzzle's; after questions alone,
  // the same number).
  function finishPrint() {
    if (state.printing === null) return;
    document.title = state.title;
    state.printNo = (state.printing.number + state.printing.count) | 0;
    state.printing = null;
    form.number.value = String(state.printNo);
    writeFragment();
    drawPreview();
  }

  // 印刷 lays the sheets out and prints them only once the own faces their text needs have
  // come (a class set's other grids, a sentence typed since the preview): in any other
  // face they would print measured and drawn otherwise. A print from the browser's own
  // menu cannot wait, and prints with what has come.
  function print() {
    const plan = planPrint();
    if (!plan) return;
    form.print.disabled = true;
    whenOwnFaces(sheetText(plan.puzzles), () => {
      form.print.disabled = false;
      if (plan.from !== state.puzzle || !drawSheets(plan)) return;  // a new preview came first
      window.print();
      finishPrint();
    });
  }

  // ---- Word lists.
  function convert(which) {
    clearMessage();
    const reply = call('nazorio_convert', ['number', 'number', 'string'], [session, which, form.words.value]);
    if (reply.error) showMessage(reply.error, true); else form.words.value = reply.text;
  }

  function memoFromFileBytes(bytes, name) {
    const ptr = core._malloc(Math.max(bytes.length, 1));
    try {
      core.HEAPU8.set(bytes, ptr);
      return call('nazorio_read_word_file', ['number', 'number', 'number', 'string'], [session, ptr, bytes.length, name]);
    } finally { core._free(ptr); }
  }

  // The file's bytes in the encoding chosen beside ﾃﾞｰﾀ保存.
  function fileBytesFromMemo(text) {
    const utf8 = form.saveEncoding.value === 'utf8' ? 1 : 0;
    const reply = call('nazorio_write_word_file', ['number', 'string', 'number'], [session, text, utf8]);
    if (reply.error) return reply;
    const ptr = core.ccall('nazorio_bytes', 'number', ['number'], [session]);
    const length = core.ccall('nazorio_bytes_length', 'number', ['number'], [session]);
    return { bytes: core.HEAPU8.slice(ptr, ptr + length) };
  }

  function loadFile(file) {
    clearMessage();
    file.arrayBuffer().then((buffer) => {
      const reply = memoFromFileBytes(new Uint8Array(buffer), file.name);
      if (reply.error) showMessage(reply.error, true); else form.words.value = reply.text;
    }, () => showMessage('ファイル "' + file.name + '" は開けません。', true));
  }

  function save() {
    clearMessage();
    const reply = fileBytesFromMemo(form.words.value);
    if (reply.error) { showMessage(reply.error, true); return; }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([reply.bytes], { type: 'text/plain' }));
    link.download = '隠し文字データ.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // ---- Links: the settings, the words and the seed of the shown puzzle in the fragment,
  // read and written by link.js; here they meet the form.
  function readFragment() {
    const link = NazorioLink.parse(location.hash);
    if (link.kind !== null) setSelected('kind', link.kind);
    showGridSize(link.cols, link.rows);
    if (link.dirs !== null) DIRECTIONS.forEach((d, i) => { form[d].checked = link.dirs[i]; });
    if (link.number !== null && strToInt(link.number) !== null) { form.number.value = link.number; state.printNo = strToInt(link.number); }
    if (link.grade !== null) form.grade.value = String(link.grade);
    syncGrade();
    if (link.copies !== null) form.copies.value = link.copies;
    if (link.listHidden !== null) setSelected('list', link.listHidden ? 1 : 0);
    if (link.sentence1 !== null) form.sentence1.value = link.sentence1;
    if (link.sentence2 !== null) form.sentence2.value = link.sentence2;
    if (link.face !== null && Array.from(form.face.options).some((o) => o.value === link.face)) form.face.value = link.face;
    if (link.color !== null) form.color.value = link.color;
    if (link.words !== null) form.words.value = link.words;
    if (link.phrase !== null) form.phrase.value = link.phrase;
    if (link.phraseColumns !== null) setSelected('phraseOrder', link.phraseColumns ? 1 : 0);
    if (link.fit !== null) form.fit.checked = link.fit;
    if (link.paper !== null) form.paper.value = link.paper;
    return link;
  }

  // The link of the shown puzzle: its own settings and words, and the seed that made it.
  function writeFragment() {
    const [kind, cols, rows, tate, naname, yoko, memo, grade, phrase] = state.puzzle ? state.puzzle.request : generationRequest();
    history.replaceState(null, '', '#' + NazorioLink.write({
      kind, cols, rows, dirs: [tate, naname, yoko], number: form.number.value, grade,
      seed: state.puzzle ? state.puzzle.seed : null, words: memo,
      sentence1: form.sentence1.value !== form.sentence1.defaultValue ? form.sentence1.value : null,
      sentence2: form.sentence2.value,
      listHidden: selectedIndex('list') === 1,
      face: form.face.value !== 'ＭＳ ゴシック' ? form.face.value : null,
      color: form.color.value !== '#000000' ? form.color.value : null,
      copies: copiesWanted(),
      phrase: phrase.text, phraseColumns: phrase.columns === 1, fit: phrase.fit === 1, paper: paperOfForm(),
    }));
    document.dispatchEvent(new Event('nazorio-link'));
  }

  // ---- A solving link (mode=play): the link's puzzle made again and shown to solve (play.js).
  function startPlay(link) {
    const refuse = (text) => window.nazorioPlay.fail(text);
    if (!link.wantsPuzzle) return refuse('このリンクには問題が入っていません。先生にもう一度リンクをもらって下さい。');
    const puzzle = link.seed ? generate(link.seed, generationRequest(), 1) : null;
    if (!puzzle) return refuse(link.seed ? form.message.textContent : 'このリンクには問題の番号（seed）がありません。先生にもう一度リンクをもらって下さい。');
    if (puzzle.warning || puzzle.answers.length === 0) {
      return refuse((puzzle.warning || '隠すことばがありません。') + '\nこのリンクの問題は解けません。先生にもう一度リンクをもらって下さい。');
    }
    state.puzzle = { seed: link.seed, request: generationRequest(), json: puzzle };
    return window.nazorioPlay.show({
      puzzle,
      sentence: [form.sentence1.value, form.sentence2.value].filter((s) => s !== '').join('\n'),
      listHidden: selectedIndex('list') === 1,
      dirs: DIRECTIONS.filter((d) => form[d].checked),
      cellBytes: selectedIndex('kind') < 2 ? 1 : 2,
      fontFamily: stackFor(form.face.value),
    });
  }

  // ---- Start.
  function wire() {
    pairSize(form.cols, form.colsRange);
    pairSize(form.rows, form.rowsRange);
    form.preview.addEventListener('click', () => { if (preview(null)) revealPreview(); });
    // A preview shown at another size (a tablet turned) is drawn again at the new one.
    window.addEventListener('resize', () => {
      const ratio = window.devicePixelRatio || 1;
      if (state.puzzle && state.printing === null && form.sheet.width !== Math.round(form.sheet.clientWidth * ratio)) drawPreview();
    });
    form.print.addEventListener('click', print);
    // Said as soon as the field is left; once mended, only that message goes.
    form.copies.addEventListener('change', () => {
      if (copiesWanted() === null) showMessage(copiesMessage(form.copies.value), true);
      else if (!form.message.hidden && form.message.textContent.startsWith(copiesMessage(''))) clearMessage();
    });
    for (const radio of document.querySelectorAll('input[name="kind"]')) radio.addEventListener('change', syncGrade);
    $('clear').addEventListener('click', () => { form.words.value = ''; });
    $('toLower').addEventListener('click', () => convert(0));
    $('toUpper').addEventListener('click', () => convert(1));
    $('hiraToKata').addEventListener('click', () => convert(2));
    $('kataToHira').addEventListener('click', () => convert(3));
    $('load').addEventListener('click', () => form.loadFile.click());
    form.loadFile.addEventListener('change', () => {
      if (form.loadFile.files.length) loadFile(form.loadFile.files[0]);
      form.loadFile.value = '';
    });
    $('save').addEventListener('click', save);
    // The link copied is the address bar's, written anew for the form as it is now.
    NazorioStore.wireCopy({
      button: form.copyLink, box: $('linkText'), say: (text) => showMessage(text, false),
      linkOf: () => { writeFragment(); return location.href; },
    });
    // A print started from the browser's own menu prints the sheets too.
    window.addEventListener('beforeprint', () => { if (state.printing === null) preparePrint(); });
    window.addEventListener('afterprint', finishPrint);
    window.addEventListener('hashchange', () => {
      // A solving link opened over the page, or a link opened over the play view: anew.
      if (NazorioLink.parse(location.hash).play || document.body.classList.contains('playing')) { location.reload(); return; }
      const link = readFragment();
      if (link.wantsPuzzle) preview(link.seed);
    });
  }

  // A link that makes a puzzle (readFragment's wantsPuzzle, which needs the core) needs
  // faces for its preview: the parts its words and sentences ask for, and for kanji fillers
  // the kanji parts (学 stands for them), are fetched while the core loads.
  if (/(?:^#|&)(?:words=|seed=[^&])/.test(location.hash)) {
    const link = NazorioLink.wantedText(location.hash);
    whenOwnFaces(link + (/(?:^#|&)kind=kanji(?:&|$)/.test(location.hash) ? '学' : ''), () => {});
  }

  // Opened without a link, the form is as it was last left (store.js); a link's form is
  // the link's alone.
  const kept = NazorioStore.keepForm(document.body);
  const restored = location.hash.length > 1 ? [] : kept.restore();

  NazorioCore({ nazorioTextWidth: textWidth }).then((module) => {
    mark('core');
    core = module;
    session = core.ccall('nazorio_session_new', 'number', [], []);
    wire();
    kept.tell(restored);
    const keptNumber = strToInt(form.number.value);
    if (keptNumber !== null) state.printNo = keptNumber;
    const link = readFragment();
    if (link.play) state.drawing = startPlay(link);
    else if (link.wantsPuzzle) preview(link.seed);
    // Probing faces loads each one: after the first preview, not before it.
    setTimeout(offerInstalledFaces, 0);
    state.drawing.then(() => { document.documentElement.dataset.ready = '1'; });
  }, (error) => {
    showMessage('このブラウザーではナゾリオを動かせません（WebAssembly）: ' + error, true);
    form.preview.disabled = true;
  });

  // Served over http(s), the page can be installed and a service worker keeps its files for
  // use with no network (sw.js). Opened from disk nothing changes: no worker runs there, and
  // a browser would refuse to read the manifest.
  if (/^https?:$/.test(location.protocol) && 'serviceWorker' in navigator) {
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
    const register = () => navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch((error) => console.warn('nazorio: no offline use:', error));
    if (document.readyState === 'complete') register();
    else window.addEventListener('load', register, { once: true });
  }

  // For the tests and the benchmark: the state they read, nothing they could not do by hand.
  window.nazorio = {
    puzzle: () => (state.puzzle ? state.puzzle.json : null),
    seed: () => (state.puzzle ? state.puzzle.seed : null),
    lastPreviewMs: () => state.lastPreviewMs,
    lastPrintMs: () => state.lastPrintMs,
    firstPreviewAt: () => state.firstPreviewAt,
    drawn: () => state.drawing,
    wordFileBytes: () => fileBytesFromMemo(form.words.value),
    loadBytes: (bytes) => { const r = memoFromFileBytes(Uint8Array.from(bytes), 'bytes'); if (!r.error) form.words.value = r.text; return r; },
  };
})();
