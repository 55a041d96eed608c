// The memo's word lists: the case and kana conversions, and word files read in and saved
// (ﾃﾞｰﾀ読込 and ﾃﾞｰﾀ保存), all through the core so that every face reads and writes them alike.
import { clearMessage, showMessage } from './form.js';

// 0 lower case, 1 upper case, 2 hiragana to katakana, 3 katakana to hiragana.
export function convert(page, which) {
  const { form } = page;
  clearMessage(form);
  const reply = page.core.convert(which, form.words.value);
  if (reply.error) showMessage(form, reply.error, true); else form.words.value = reply.text;
}

export function loadFile(page, file) {
  const { form } = page;
  clearMessage(form);
  file.arrayBuffer().then((buffer) => {
    const reply = page.core.readWordFile(new Uint8Array(buffer), file.name);
    if (reply.error) showMessage(form, reply.error, true); else form.words.value = reply.text;
  }, () => showMessage(form, 'ファイル "' + file.name + '" は開けません。', true));
}

// The file's bytes in the encoding chosen beside ﾃﾞｰﾀ保存, downloaded.
export function save(page) {
  const { form } = page;
  clearMessage(form);
  const reply = page.core.writeWordFile(form.words.value, form.saveEncoding.value === 'utf8');
  if (reply.error) { showMessage(form, reply.error, true); return; }
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([reply.bytes], { type: 'text/plain' }));
  link.download = '隠し文字データ.txt';
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
