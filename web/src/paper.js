// The papers the page prints on, and how a sheet is laid on one: portrait, the sheet
// scaled into the paper less a band along every edge that school printers cannot print,
// as nazorio-cli lays out its PDF sheets (--paper, 6 mm inside the edge).
const SVG_NS = 'http://www.w3.org/2000/svg';
// Width and height in mm; B5 and B4 are the JIS sizes, which Japanese schools print on.
const SIZES = { A4: [210, 297], B5: [182, 257], B4: [257, 364], A3: [297, 420] };
const EDGE_MM = 6;
// The sheet is drawn at 600 dots per inch of paper, as the command's PDFs.
const UNITS_PER_MM = 600 / 25.4;
// A sheet's box is 1 mm shorter than the paper: WebKit's page is a whole number of px
// (1122 px, 296.86 mm, for A4 at 210 mm across), and a box even 0.1 px taller runs onto
// a page of its own. The band cut off lies in the edge, which holds nothing.
const BOX_SHORTER_MM = 1;

const units = (mm) => Math.round(mm * UNITS_PER_MM);

export function named(name) { return Object.prototype.hasOwnProperty.call(SIZES, name) ? name : null; }

// The canvas units of the printable page of `paper` (the paper less the edge), for the
// core's renderer, which scales the sheet into them as into a printer's printable page.
export function printablePage(paper) {
  const [w, h] = SIZES[paper];
  return { width: units(w - 2 * EDGE_MM), height: units(h - 2 * EDGE_MM) };
}

// One printed page: a box of the paper's size (less BOX_SHORTER_MM) holding the
// printable page EDGE_MM inside its edges; what the renderer draws beyond the printable
// page is cut off there, as the command's PDFs cut it. `draw` fills the printable page's
// element, in the canvas units of printablePage.
export function sheetPage(paper, draw) {
  const [w, h] = SIZES[paper];
  const page = printablePage(paper);
  const svg = document.createElementNS(SVG_NS, 'svg');
  svg.setAttribute('width', w + 'mm');
  svg.setAttribute('height', (h - BOX_SHORTER_MM) + 'mm');
  svg.setAttribute('viewBox', '0 0 ' + units(w) + ' ' + units(h - BOX_SHORTER_MM));
  const inner = document.createElementNS(SVG_NS, 'svg');
  inner.setAttribute('x', units(EDGE_MM));
  inner.setAttribute('y', units(EDGE_MM));
  inner.setAttribute('width', page.width);
  inner.setAttribute('height', page.height);
  inner.setAttribute('viewBox', '0 0 ' + page.width + ' ' + page.height);
  inner.setAttribute('overflow', 'hidden');
  draw(inner);
  svg.appendChild(inner);
  return svg;
}

// The print's paper as the page's @page rule: a constructed style sheet, which the
// page's content security policy (no inline style) allows. Where a browser has none,
// style.css's A4 stays.
// The rule is made at the first print and replaced at each one after it.
export function pageRule() {
  let rule = null;
  return function printOn(paper) {
    if (typeof CSSStyleSheet !== 'function' || !('adoptedStyleSheets' in document)) return;
    if (rule === null) {
      try { rule = new CSSStyleSheet(); } catch (e) { return; }
      document.adoptedStyleSheets = document.adoptedStyleSheets.concat([rule]);
    }
    const [w, h] = SIZES[paper];
    rule.replaceSync('@page { size: ' + w + 'mm ' + h + 'mm; margin: 0; }');
  };
}

