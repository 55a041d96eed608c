// The QR encoder of the teacher's solving link (npm's qrcode-generator, pinned in
// package-lock.json), bundled into qr.js at build time and loaded only when the link is
// shown. The link is an address, ASCII throughout, so it goes in as bytes unchanged.
// The encoder goes to the page in the event 'nazorio-qr' as this script runs
// (src/play/share.js waits for it), not under a global name.
import qrcode from 'qrcode-generator';

// The QR code of `text` at error correction level M, the smallest version it fits:
// {size, dark(row, col)}; throws when the text is too long for any version.
function encode(text) {
  const qr = qrcode(0, 'M');
  qr.addData(text, 'Byte');
  qr.make();
  return { size: qr.getModuleCount(), dark: (row, col) => qr.isDark(row, col) };
}
document.dispatchEvent(new CustomEvent('nazorio-qr', { detail: encode }));
