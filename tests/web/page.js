// Where the page under test is, and its address with a link's fragment.
'use strict';

const path = require('node:path');
const { pathToFileURL } = require('node:url');

const PAGE = path.resolve(process.env.NAZORIO_PAGE || path.join(__dirname, '../../build/web/page/index.html'));

function pageUrl(fragment = '') {
  return pathToFileURL(PAGE).href + (fragment ? '#' + fragment : '');
}

module.exports = { PAGE, pageUrl };
