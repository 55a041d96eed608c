// The teacher's 「タブレットで解く」: the previewed puzzle's solving link (the page's own
// link with mode=play), a button that copies it and its QR code, for pupils to open on
// their tablets. The QR encoder (qr.js) is fetched the first time the link is shown.
import { playLink } from '../link.js';
import { copyLink } from '../store.js';

const SVG_NS = 'http://www.w3.org/2000/svg';
const $ = (id) => document.getElementById(id);

// The encoder, from qr.js fetched as a script (a module would not load from disk): it
// hands its encoder over in the event 'nazorio-qr' as it runs. Settles with the encoder
// once the script is in; another try after a script that did not come.
function encoderLoader() {
  let encoder = null;
  return () => {
    if (!encoder) {
      encoder = new Promise((resolve, reject) => {
        let encode = null;
        const take = (event) => { encode = event.detail; };
        document.addEventListener('nazorio-qr', take, { once: true });
        const script = document.createElement('script');
        script.src = 'qr.js';
        script.onload = () => (encode ? resolve(encode) : reject(new Error('qr.js')));
        script.onerror = () => { document.removeEventListener('nazorio-qr', take); encoder = null; reject(new Error('qr.js')); };
        document.head.appendChild(script);
      });
    }
    return encoder;
  };
}

// The code as one path of dark squares, with the quiet zone of four modules round it.
function drawQr(qrBox, code) {
  const n = code.size + 8;
  const svg = document.createElementNS(SVG_NS, 'svg');
  svg.setAttribute('viewBox', '0 0 ' + n + ' ' + n);
  svg.setAttribute('shape-rendering', 'crispEdges');
  svg.setAttribute('aria-hidden', 'true');
  const back = document.createElementNS(SVG_NS, 'rect');
  back.setAttribute('width', n);
  back.setAttribute('height', n);
  back.setAttribute('fill', '#fff');
  let d = '';
  for (let r = 0; r < code.size; ++r) {
    for (let c = 0; c < code.size; ++c) if (code.dark(r, c)) d += 'M' + (c + 4) + ' ' + (r + 4) + 'h1v1h-1z';
  }
  const path = document.createElementNS(SVG_NS, 'path');
  path.setAttribute('d', d);
  path.setAttribute('fill', '#000');
  svg.append(back, path);
  qrBox.replaceChildren(svg);
}

// The panel of 「タブレットで解く」, which follows the page's link ('nazorio-link').
export function wireShare() {
  const open = $('playShareOpen');
  const panel = $('playShare');
  const field = $('playLink');
  const copied = $('playCopied');
  const qrBox = $('playQr');
  const qrMessage = $('playQrMessage');
  const whenEncoder = encoderLoader();

  function say(text) {
    qrMessage.textContent = text;
    qrMessage.hidden = text === '';
  }

  function refresh() {
    const link = playLink(location.href);
    field.value = link;
    copied.textContent = '';
    $('playLocal').hidden = location.protocol !== 'file:';
    return whenEncoder().then((encode) => {
      if (field.value !== link) return;  // a newer link is being drawn
      try {
        drawQr(qrBox, encode(link));
        say('');
      } catch (e) {
        qrBox.replaceChildren();
        say('リンクが長すぎてQRコードにできません。「リンクをコピー」で配って下さい。');
      }
    }, () => {
      qrBox.replaceChildren();
      say('QRコードを作れませんでした。「リンクをコピー」で配って下さい。');
    });
  }

  // The solving link stays in view in its field whether or not the clipboard took it.
  async function copy() {
    const ok = await copyLink(field.value, field);
    copied.textContent = ok ? 'リンクをコピーしました' : 'コピーできませんでした。リンクをえらんでコピーして下さい。';
  }

  open.addEventListener('click', () => {
    const show = panel.hidden;
    panel.hidden = !show;
    open.setAttribute('aria-expanded', String(show));
    if (show) refresh();
  });
  $('playCopy').addEventListener('click', copy);
  // The page says when its link changes (a preview, a print); the panel follows it.
  document.addEventListener('nazorio-link', () => {
    open.disabled = false;
    if (!panel.hidden) refresh();
  });
}
