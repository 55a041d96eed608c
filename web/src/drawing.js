// Drawing a sheet: the operations the core's renderer records, replayed onto a canvas (the
// preview) or into SVG (the printed pages), and the faces' metrics the core lays its text
// out by (a character cell of h canvas units, as the core's canvas contract asks).

const SVG_NS = 'http://www.w3.org/2000/svg';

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

export function stackFor(face) { return FACE_STACKS[face] || FACE_STACKS['ＭＳ ゴシック']; }

// The fonts of the faces, measured once a face and a height; forget() when other faces
// have come since (the page's own faces, fetched for a sheet).
export function faceMetrics() {
  const measure = document.createElement('canvas').getContext('2d');
  const metrics = new Map();
  const fonts = new Map();
  function metricsOf(face) {
    let m = metrics.get(face);
    if (m) return m;
    measure.font = '1000px ' + stackFor(face);
    const t = measure.measureText('あ');
    const ascent = t.fontBoundingBoxAscent || 880;
    const descent = t.fontBoundingBoxDescent || 120;
    m = { cell: (ascent + descent) / 1000, ascent: ascent / 1000 };
    metrics.set(face, m);
    return m;
  }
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
  return {
    fontFor,
    textWidth(face, height, text) {
      measure.font = fontFor(face, height).css;
      return Math.round(measure.measureText(text).width);
    },
    forget() { metrics.clear(); fonts.clear(); },
  };
}

const rgb = (c) => 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')';
export function replay(ops, surface, metrics) {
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
        if (s.height > 0 && op[3]) surface.text(op[1], op[2], op[3], metrics.fontFor(s.face, s.height), s);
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

export function canvasSurface(ctx) {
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

export function svgSurface(svg) {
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
