// Which faces the page has: its own faces (faces.css), fetched in the parts a sheet's text
// needs, and the installed faces the grid-face list offers.

// The page's own faces, subsets of BIZ UD Gothic and Mincho made with the page, stand in
// for the sheets' two faces on every device; a character beyond them comes from the faces
// after them (the device's full BIZ UD face first, where it has one).
const OWN_FACES = ['16px "BIZ UDGothic Nazorio"', '16px "BIZ UDMincho Nazorio"'];
// Faces a school asks for, offered where the device has them installed: the names a
// local() source finds them by (full and PostScript names; family names for WebKit).
const SCHOOL_FACES = {
  'BIZ UDGothic': ['BIZ UDGothic', 'BIZUDGothic-Regular'],
  'BIZ UDMincho': ['BIZ UDMincho', 'BIZUDMincho-Regular'],
  'Klee One': ['Klee One Regular', 'KleeOne-Regular', 'Klee One'],
};

// The parts of the own faces that `text` needs are fetched when a sheet is to be drawn,
// never on opening, and the sheet waits for them so that its layout is measured in the
// faces it is drawn in ('あ' stands for what every sheet draws; the kanji part comes only
// for kanji in the text). A part that cannot be fetched leaves its characters to the
// faces after it in the stack. `metrics` (drawing.js) forgets what it measured before.
export function whenOwnFaces(text, draw, metrics) {
  // Each character once: the browser matches every one against every part's ranges.
  const wanted = Array.from(new Set('あ' + text)).join('');
  if (OWN_FACES.every((font) => document.fonts.check(font, wanted))) { draw(); return Promise.resolve(); }
  return Promise.allSettled(OWN_FACES.map((font) => document.fonts.load(font, wanted))).then(() => {
    if (metrics) metrics.forget();  // anything measured before they came was measured in others
    draw();
  });
}

// A face is installed when text in it measures otherwise than in both generic fallbacks.
// Latin letters tell as well as kana (a Japanese face has both, and the two generics
// differ), without the generics' long search for a face with kana.
function isInstalled(measure, face) {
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

// The grid-face list `select` offers the sheets' own two faces, the one chosen, and the
// installed others. One face a task: probing a face looks up and loads it, and the page
// stays responsive.
export function offerInstalledFaces(select) {
  const measure = document.createElement('canvas').getContext('2d');
  const next = (options) => {
    const option = options.shift();
    if (!option) return;
    if (!option.value.startsWith('ＭＳ ') && !option.selected) {
      if (SCHOOL_FACES[option.value]) {
        hasLocalFace(SCHOOL_FACES[option.value]).then((has) => { if (!has && !option.selected) option.remove(); });
      } else if (!isInstalled(measure, option.value)) {
        option.remove();
      }
    }
    setTimeout(next, 0, options);
  };
  next(Array.from(select.options));
}
