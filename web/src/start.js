// ナゾリオ in the browser: the page's start-up, and the entry its script is built from.
// Generation and the page layout run in the core (nazorio-core.js, through core.js); the
// page reads the form, calls the core and draws the operations its renderer records.
//
// Every module the page has is reached from here by its imports: the form and its links
// (form.js, link.js, store.js), the preview and printing (preview.js, printing.js,
// drawing.js, faces.js, paper.js), word files (word-files.js), and the pupils' play view
// (play/).
import { loadCore } from './core.js';
import { faceMetrics } from './drawing.js';
import { offerInstalledFaces, whenOwnFaces } from './faces.js';
import {
  clearMessage, copiesMessage, copiesWanted, formElements, pairSize, readFragment, showMessage, syncGrade, writeFragment,
} from './form.js';
import { parse as parseLink, wantedText } from './link.js';
import { pageRule } from './paper.js';
import { startPlay } from './play/open.js';
import { wireShare } from './play/share.js';
import { drawPreview, preview, revealPreview } from './preview.js';
import { finishPrint, preparePrint, print } from './printing.js';
import { keepForm, wireCopy } from './store.js';
import { convert, loadFile, save } from './word-files.js';

// The page's one state, handed to every step: the form's elements, the core's adapter
// once it has come, the faces' metrics, and what the steps leave for one another.
function newPage(mark) {
  return {
    mark,
    form: formElements(),
    core: null,
    metrics: faceMetrics(),
    printOn: pageRule(),
    state: {
      printNo: 1,        // the number on the sheets: set at start and by each print
      puzzle: null,      // the last preview's puzzle: { seed, request, json } (request: core.js)
      printing: null,    // { number, count } of the sheets being printed, between preparing and finishing a print
      title: document.title,  // the page's own title, given back after printing
      lastPreviewMs: 0,
      lastPrintMs: 0,    // preparing the sheets of the last print
      firstPreviewAt: null,  // ms from the page's opening to its first preview drawn
      playDrawnAt: null,     // ms from the page's opening to the play view's grid drawn
      drawing: Promise.resolve(),  // settles once the last preview is drawn
    },
  };
}

// The buttons and fields, once the core is there.
function wire(page) {
  const { form, state } = page;
  const $ = (id) => document.getElementById(id);
  pairSize(page, form.cols, form.colsRange);
  pairSize(page, form.rows, form.rowsRange);
  form.preview.addEventListener('click', () => { if (preview(page, null)) revealPreview(form); });
  // A preview shown at another size (a tablet turned) is drawn again at the new one.
  window.addEventListener('resize', () => {
    const ratio = window.devicePixelRatio || 1;
    if (state.puzzle && state.printing === null && form.sheet.width !== Math.round(form.sheet.clientWidth * ratio)) drawPreview(page);
  });
  form.print.addEventListener('click', () => print(page));
  // Said as soon as the field is left; once mended, only that message goes.
  form.copies.addEventListener('change', () => {
    if (copiesWanted(page) === null) showMessage(form, copiesMessage(form.copies.value), true);
    else if (!form.message.hidden && form.message.textContent.startsWith(copiesMessage(''))) clearMessage(form);
  });
  for (const radio of document.querySelectorAll('input[name="kind"]')) radio.addEventListener('change', () => syncGrade(page));
  $('clear').addEventListener('click', () => { form.words.value = ''; });
  $('toLower').addEventListener('click', () => convert(page, 0));
  $('toUpper').addEventListener('click', () => convert(page, 1));
  $('hiraToKata').addEventListener('click', () => convert(page, 2));
  $('kataToHira').addEventListener('click', () => convert(page, 3));
  $('load').addEventListener('click', () => form.loadFile.click());
  form.loadFile.addEventListener('change', () => {
    if (form.loadFile.files.length) loadFile(page, form.loadFile.files[0]);
    form.loadFile.value = '';
  });
  $('save').addEventListener('click', () => save(page));
  // The link copied is the address bar's, written anew for the form as it is now.
  wireCopy({
    button: form.copyLink, box: form.linkText, say: (text) => showMessage(form, text, false),
    linkOf: () => { writeFragment(page); return location.href; },
  });
  // A print started from the browser's own menu prints the sheets too.
  window.addEventListener('beforeprint', () => { if (state.printing === null) preparePrint(page); });
  window.addEventListener('afterprint', () => finishPrint(page));
  window.addEventListener('hashchange', () => {
    // A solving link opened over the page, or a link opened over the play view: anew.
    if (parseLink(location.hash).play || document.body.classList.contains('playing')) { location.reload(); return; }
    const link = readFragment(page);
    if (link.wantsPuzzle) preview(page, link.seed);
  });
}

// For the tests and the benchmarks: the page's state, read by dispatching the event
// 'nazorio-state' on the document with an object as its detail, which the page fills in
// at once (drawn: a promise that settles once the last preview is drawn). Nothing in it
// could not be seen or done by hand.
function answerStateQuestions(page) {
  document.addEventListener('nazorio-state', (event) => {
    const { state } = page;
    if (!event.detail || typeof event.detail !== 'object') return;
    Object.assign(event.detail, {
      puzzle: state.puzzle ? state.puzzle.json : null,
      seed: state.puzzle ? state.puzzle.seed : null,
      lastPreviewMs: state.lastPreviewMs,
      lastPrintMs: state.lastPrintMs,
      firstPreviewAt: state.firstPreviewAt,
      playDrawnAt: state.playDrawnAt,
      drawn: state.drawing,
    });
  });
}

function start() {
  // The first preview's steps, as performance marks for the benchmark: this script's
  // start, the core ready, the puzzle made, the faces ready, the sheet drawn.
  const mark = (step) => performance.mark('nazorio-' + step);
  mark('script');
  const page = newPage(mark);
  const { form, state } = page;
  wireShare();

  // A link that makes a puzzle (readFragment's wantsPuzzle, which needs the core) needs
  // faces for its preview: the parts its words and sentences ask for, and for kanji fillers
  // the kanji parts (学 stands for them), are fetched while the core loads.
  if (/(?:^#|&)(?:words=|seed=[^&])/.test(location.hash)) {
    const wanted = wantedText(location.hash);
    whenOwnFaces(wanted + (/(?:^#|&)kind=kanji(?:&|$)/.test(location.hash) ? '学' : ''), () => {}, page.metrics);
  }

  // Opened without a link, the form is as it was last left (store.js); a link's form is
  // the link's alone.
  const kept = keepForm(document.body);
  const restored = location.hash.length > 1 ? [] : kept.restore();

  loadCore(page.metrics.textWidth).then((core) => {
    mark('core');
    page.core = core;
    wire(page);
    kept.tell(restored);
    const keptNumber = core.readInteger(form.number.value);
    if (keptNumber.value !== undefined) state.printNo = keptNumber.value;
    const link = readFragment(page);
    if (link.play) state.drawing = startPlay(page, link).then((at) => { state.playDrawnAt = at; });
    else if (link.wantsPuzzle) preview(page, link.seed);
    // Probing faces loads each one: after the first preview, not before it.
    setTimeout(() => offerInstalledFaces(form.face), 0);
    state.drawing.then(() => { document.documentElement.dataset.ready = '1'; });
  }, (error) => {
    showMessage(form, 'このブラウザーではナゾリオを動かせません（WebAssembly）: ' + error, true);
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

  answerStateQuestions(page);
}

start();
