// What the page keeps and hands on: the form, kept in the browser's storage as it is
// typed so that nothing is lost when the page is opened again without a link, and the
// shown puzzle's link, copied for a teacher to pass on.
//
// Every field of the form is kept without a list of them: each input, select and text
// box found by its id (a radio group by its name), except files, buttons, read-only
// boxes and whatever sits inside an element marked data-unkept.
const KEY = 'nazorio.form';
const VERSION = 1;
const DELAY_MS = 300;          // typing pauses this long before the form is written
const MAX_VALUE = 1 << 20;     // a field's value longer than this is not read back
const SKIPPED_TYPES = ['file', 'button', 'submit', 'reset', 'image', 'hidden', 'password'];

// Storage may be refused outright (private mode, site data blocked: even reading
// window.localStorage throws) or full: either costs the restore and nothing more,
// so every access is guarded and none of them says anything.
function readStored() {
  try {
    const text = window.localStorage.getItem(KEY);
    return text ? JSON.parse(text) : null;
  } catch (e) {
    return null;
  }
}
function writeStored(value) {
  try {
    window.localStorage.setItem(KEY, JSON.stringify(value));
  } catch (e) {
    // Full or refused: the form stays on the page, only the next opening starts afresh.
  }
}

function keyOf(e) {
  if (e.type === 'radio') return e.name ? 'radio:' + e.name : null;
  return e.id || null;
}
function isKept(e) {
  return keyOf(e) !== null && !SKIPPED_TYPES.includes(e.type) && !e.readOnly && !e.closest('[data-unkept]');
}
function fieldsIn(root) {
  return Array.from(root.querySelectorAll('input, select, textarea')).filter(isKept);
}

function snapshot(root) {
  const values = {};
  for (const e of fieldsIn(root)) {
    if (e.type === 'checkbox') values[keyOf(e)] = e.checked;
    else if (e.type === 'radio') { if (e.checked) values[keyOf(e)] = e.value; }
    else values[keyOf(e)] = e.value;
  }
  return { version: VERSION, values };
}

// The stored form is the browser's, but it may come from an older page or be damaged:
// only a value of the field's own shape is taken, a select's only when it offers it.
// Gives the fields whose value changed.
function restoreInto(root) {
  const stored = readStored();
  if (!stored || stored.version !== VERSION || typeof stored.values !== 'object' || stored.values === null) return [];
  const has = (key) => Object.prototype.hasOwnProperty.call(stored.values, key);
  const changed = [];
  for (const e of fieldsIn(root)) {
    const key = keyOf(e);
    if (!has(key)) continue;
    const value = stored.values[key];
    if (e.type === 'checkbox') {
      if (typeof value === 'boolean' && e.checked !== value) { e.checked = value; changed.push(e); }
    } else if (e.type === 'radio') {
      if (value === e.value && !e.checked) { e.checked = true; changed.push(e); }
    } else if (typeof value === 'string' && value.length <= MAX_VALUE && value !== e.value) {
      if (e.tagName === 'SELECT' && !Array.from(e.options).some((o) => o.value === value)) continue;
      e.value = value;
      changed.push(e);
    }
  }
  return changed;
}

// Keeps the form under `root` from now on: written a moment after each edit, and at
// once when the page is left. A button may change fields from script (the memo's tools,
// a file read in), as may a print: what they leave is what is written.
export function keepForm(root) {
  let timer = null;
  let touched = false;   // nothing is written for a page only opened, so a link looked at leaves the kept form be
  let quiet = false;
  const write = () => {
    clearTimeout(timer);
    timer = null;
    if (touched) writeStored(snapshot(root));
  };
  const later = () => {
    if (quiet) return;
    touched = true;
    clearTimeout(timer);
    timer = setTimeout(write, DELAY_MS);
  };
  root.addEventListener('input', later);
  root.addEventListener('change', later);
  root.addEventListener('click', (event) => { if (event.target.closest && event.target.closest('button')) later(); });
  window.addEventListener('afterprint', later);
  window.addEventListener('pagehide', write);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') write(); });
  return {
    // The stored form back in its fields (for an opening without a link).
    restore: () => restoreInto(root),
    // The page's own listeners told of restored fields, once they are wired.
    tell(fields) {
      quiet = true;
      try {
        for (const e of fields) {
          e.dispatchEvent(new Event('input', { bubbles: true }));
          e.dispatchEvent(new Event('change', { bubbles: true }));
        }
      } finally { quiet = false; }
    },
  };
}

export const COPIED = 'リンクをコピーしました。';
export const SELECTED = 'リンクを選びました。Ctrl+C（Macでは⌘C）でコピーして下さい。';

// A link to the clipboard. Where the browser refuses the clipboard (no permission, an
// address it does not trust, an old browser) the link is left selected in the read-only
// `box` to copy by hand. Settles true when the link reached the clipboard either way.
export async function copyLink(link, box) {
  box.value = link;
  try {
    await navigator.clipboard.writeText(link);
    return true;
  } catch (e) {
    box.hidden = false;
    box.focus();
    box.select();
    try { return document.execCommand('copy'); } catch (e2) { return false; }
  }
}

// リンクをコピー: the link `linkOf()` gives; the box shows only when it is needed. `say`
// tells the result in the page's message, which a screen reader reads out.
export function wireCopy({ button, box, linkOf, say }) {
  button.addEventListener('click', async () => {
    box.hidden = true;
    say(await copyLink(linkOf(), box) ? COPIED : SELECTED);
  });
}
