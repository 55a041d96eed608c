// Where the page under test is, its address with a link's fragment, and its state.
'use strict';

const path = require('node:path');
const { pathToFileURL } = require('node:url');

const PAGE = path.resolve(process.env.NAZORIO_PAGE || path.join(__dirname, '../../build/web/page/index.html'));

function pageUrl(fragment = '') {
  return pathToFileURL(PAGE).href + (fragment ? '#' + fragment : '');
}

// One field of the page's state (puzzle, seed, drawn, lastPreviewMs, lastPrintMs,
// firstPreviewAt, playDrawnAt), run in the page: tab.evaluate(pageState, 'seed'). The
// page answers the event 'nazorio-state' by filling in its detail (web/src/start.js).
function pageState(key) {
  const state = {};
  document.dispatchEvent(new CustomEvent('nazorio-state', { detail: state }));
  return state[key];
}

module.exports = { PAGE, pageUrl, pageState };
