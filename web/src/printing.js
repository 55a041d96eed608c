// 印刷: the previewed puzzle, or a class set made from its seed and settings, laid out as
// SVG pages of the chosen paper for the browser's print, and the number after it.
import { replay, svgSurface } from './drawing.js';
import { whenOwnFaces } from './faces.js';
import {
  clearMessage, copiesMessage, copiesWanted, paperOfForm, readInteger, showMessage, writeFragment,
} from './form.js';
import { printablePage, sheetPage } from './paper.js';
import { drawPreview, generate, render, sheetText } from './preview.js';

// The sheets to print: every question sheet, then every answer sheet in the same order,
// or only the one kind chosen, so that a class set comes off the printer ready to hand
// out. A class set is the set nazorio-cli --count makes from the previewed seed and
// settings: its first puzzle is the previewed one, and the numbers go up by one a puzzle.
// For a print from the browser's own menu, which cannot wait for faces.
export function preparePrint(page) {
  const start = performance.now();
  const plan = planPrint(page);
  const ready = plan !== null && drawSheets(page, plan);
  page.state.lastPrintMs = performance.now() - start;
  return ready;
}

// The puzzles to print and the sheets chosen; null when the form says otherwise (and why).
function planPrint(page) {
  const { form, state } = page;
  form.printPages.replaceChildren();  // never the sheets of an earlier print
  if (!state.puzzle) return null;
  const number = readInteger(page, form.number.value);
  if (number === null) return null;
  const copies = copiesWanted(page);
  if (copies === null) { showMessage(form, copiesMessage(form.copies.value), true); return null; }
  clearMessage(form);
  let puzzles = [state.puzzle.json];
  if (copies > 1) {
    const answer = generate(page, state.puzzle.seed, state.puzzle.request, copies);
    if (!answer) return null;
    puzzles = answer.puzzles;
    const warning = puzzles[puzzles.length - 1].warning;
    if (warning) showMessage(form, warning, false);
  }
  return { number, puzzles, sheets: form.sheets.value, from: state.puzzle };
}

function drawSheets(page, { number, puzzles, sheets }) {
  const { form, state } = page;
  const count = puzzles.length;
  const flags = sheets === 'questions' ? [false] : sheets === 'answers' ? [true] : [false, true];
  const paper = paperOfForm(form);
  const printable = printablePage(paper);
  const pages = [];
  for (const answers of flags) {
    for (let k = 0; k < count; ++k) {
      const ops = render(page, k, answers, printable.width, printable.height, (number + k) | 0);
      if (!ops) return false;
      pages.push(sheetPage(paper, (inner) => replay(ops, svgSurface(inner), page.metrics)));
    }
  }
  page.printOn(paper);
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
export function finishPrint(page) {
  const { form, state } = page;
  if (state.printing === null) return;
  document.title = state.title;
  state.printNo = (state.printing.number + state.printing.count) | 0;
  state.printing = null;
  form.number.value = String(state.printNo);
  writeFragment(page);
  drawPreview(page);
}

// 印刷 lays the sheets out and prints them only once the own faces their text needs have
// come (a class set's other grids, a sentence typed since the preview): in any other
// face they would print measured and drawn otherwise. A print from the browser's own
// menu cannot wait, and prints with what has come.
export function print(page) {
  const plan = planPrint(page);
  if (!plan) return;
  page.form.print.disabled = true;
  whenOwnFaces(sheetText(page, plan.puzzles), () => {
    page.form.print.disabled = false;
    if (plan.from !== page.state.puzzle || !drawSheets(page, plan)) return;  // a new preview came first
    window.print();
    finishPrint(page);
  }, page.metrics);
}
