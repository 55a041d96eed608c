// The engines the page's tests run in: all three, or those NAZORIO_ENGINES names
// (comma-separated: chromium, firefox, webkit).
'use strict';

const { chromium, firefox } = require('./puppeteer');
const webkit = require('./webkit');

const ALL = [chromium, firefox, webkit];

function selected() {
  const wanted = (process.env.NAZORIO_ENGINES || ALL.map((e) => e.name).join(',')).split(',').filter(Boolean);
  const unknown = wanted.filter((w) => !ALL.some((e) => e.name === w));
  if (unknown.length) throw new Error('NAZORIO_ENGINES: no engine ' + unknown.join(', ') + ' (chromium, firefox, webkit)');
  return ALL.filter((e) => wanted.includes(e.name));
}

module.exports = { selected };
