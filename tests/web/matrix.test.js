// The page's tests in every engine: each scenario of scenarios/ runs in each engine of
// engines/, driven through the engine's small adapter. A check an engine cannot make is
// a subtest skipped with the engine's reason, never left out.
//
// A scenario file exports a list of { name, run(ctx, t) }, ctx being:
//   open(fragment, options)  the page on a link's fragment, ready, from disk or from
//                     options.at(fragment) (a served page's url): a tab with puppeteer's names
//                     (evaluate, $eval, $$eval, click, type, uploadFile, waitForFunction,
//                     url, title, close) and the console `errors` and `requests` seen; as on
//                     a first visit unless options.stored keeps what earlier tabs stored;
//                     options.refuseStorage (where not engine.cannot.refuseStorage) refuses
//                     the page any storage; Chromium's and Firefox's tabs also hold
//                     puppeteer's own `page`
//   engine.download(tab, action)               the bytes the browser saves while action runs,
//                     the file's name as their `savedAs`
//   engine.print(fragment, beforePrint, file[, paper])  the engine's own print to the PDF
//                     file, after beforePrint ran in the page; gives {title, number, url,
//                     puzzle} after. `paper` (A4 unless given) is what a user picks in
//                     the print dialog where the engine does not take the page's @page size
//   check(name, needs, fn)  a subtest, skipped with the reason where engine.cannot[needs]
//   engine.readClipboard(tab)  the clipboard's text
//   engine.name, scratch (a folder of its own)
'use strict';

const { describe, test, before, after } = require('node:test');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const engines = require('./engines');

// Every file of scenarios/, in name order; each exports a list of { name, run(ctx, t) }.
const folder = path.join(__dirname, 'scenarios');
const scenarios = fs.readdirSync(folder).filter((f) => f.endsWith('.js')).sort()
  .flatMap((f) => require(path.join(folder, f)));

for (const kind of engines.selected()) {
  describe(kind.name, () => {
    let engine;
    let scratch;
    before(async () => {
      engine = await kind.launch();
      scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'nazorio-web-test-'));
    });
    after(async () => {
      if (engine) await engine.close();
      if (scratch) fs.rmSync(scratch, { recursive: true, force: true });
    });
    for (const scenario of scenarios) {
      test(scenario.name, (t) => scenario.run({
        engine,
        scratch,
        open: (fragment, options) => engine.open(fragment, options),
        // A check the engine cannot make is a subtest that says so; one it can, a subtest that runs.
        check: (name, needs, fn) => t.test(name, needs && engine.cannot[needs] ? { skip: engine.name + ': ' + engine.cannot[needs] } : {}, fn),
      }, t));
    }
  });
}
