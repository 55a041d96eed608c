// A game kept in the tab's storage, so that a pupil's found words survive a reload of the
// solving link: the found words, when the game began and how long it took.
const STORE_PREFIX = 'nazorio-play:';

// A key for the tab's storage that only this puzzle has: its grid, words and places.
export function puzzleKey(p) {
  const text = JSON.stringify([p.grid, p.words, p.answers]);
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; ++i) h = Math.imul(h ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return STORE_PREFIX + h.toString(16) + ':' + text.length;
}

// Storage that is refused or full costs only the keeping, never the game.
export function load(key, count) {
  try {
    const kept = JSON.parse(sessionStorage.getItem(key) || 'null');
    if (!kept || !Array.isArray(kept.found) || typeof kept.startedAt !== 'number') return null;
    const found = kept.found.filter((i) => Number.isInteger(i) && i >= 0 && i < count);
    const doneMs = typeof kept.doneMs === 'number' && kept.doneMs >= 0 ? kept.doneMs : null;
    return { found: new Set(found), startedAt: kept.startedAt, doneMs };
  } catch (e) { return null; }
}
export function keep(key, game) {
  try {
    sessionStorage.setItem(key, JSON.stringify({ found: Array.from(game.found), startedAt: game.startedAt, doneMs: game.doneMs }));
  } catch (e) { /* the game goes on unkept */ }
}
export function forget(key) { try { sessionStorage.removeItem(key); } catch (e) { /* nothing kept */ } }
