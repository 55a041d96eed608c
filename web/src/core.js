// The core's adapter: the one module that calls the core's exports (nazorio-core.js, a
// script of its own that defines NazorioCore). The rest of the page hands it named
// settings and gets JSON back, so that a change of the exports stays in this file.
//
// Each export's C prototype is written above its call. A `const char*` the core returns
// is JSON, kept by the session until the next call; {"error": "…"} is its Japanese
// refusal, which the callers show as it is.

// A request is one object of the link's field names (kind, cols, rows, dirs, grade, seed,
// copies, words, phrase, order, fit, s1, s2, list; a sheet's: puzzle, sheet, width,
// height, number, font, color), sent as JSON: a new field of the form reaches the core
// through the form and the core's reader, and nothing here changes.

// Loads and starts the core; `textWidth(face, height, text)` is the canvas contract's
// measure, which the core's renderer calls back for every text it lays out. Settles with
// the adapter, or rejects where the browser cannot run WebAssembly.
export function loadCore(textWidth) {
  // NazorioCore: the core script's own export, evaluated before the page's script.
  return NazorioCore({ nazorioTextWidth: textWidth }).then((module) => adapter(module));
}

function adapter(core) {
  const call = (name, types, args) => {
    const text = core.ccall(name, 'string', types, args);
    return text ? JSON.parse(text) : {};
  };
  // Session* nazorio_session_new()
  const session = core.ccall('nazorio_session_new', 'number', [], []);

  // const char* nazorio_kinds(Session* s)
  const kinds = call('nazorio_kinds', ['number'], [session]).kinds;

  return {
    // The kinds of character as the form lists them: [{name, index, cellBytes}].
    kinds,

    // A number box's text by the window's integer rule: {value} (an int32) or {error}, the
    // window's words for a text that is no such number.
    // const char* nazorio_read_integer(Session* s, const char* text)
    readInteger: (text) => call('nazorio_read_integer', ['number', 'string'], [session, text]),

    // New puzzles (one, or a class set of `copies`), as nazorio-cli --seed [--count] makes
    // them: {puzzles, cols, rows, kind, kindIndex, cellBytes, warnings, laterKanji} or {error}.
    // const char* nazorio_request(Session* s, const char* json)
    request: (request) => call('nazorio_request', ['number', 'string'], [session, JSON.stringify(request)]),

    // The operations of one sheet of the last puzzles: {ops} or {error}.
    // const char* nazorio_draw(Session* s, const char* json)
    draw: (sheet) => call('nazorio_draw', ['number', 'string'], [session, JSON.stringify(sheet)]),

    // The memo's words converted (0 lower, 1 upper, 2 hiragana to katakana, 3 back): {text} or {error}.
    // const char* nazorio_convert(Session* s, int which, const char* memoText)
    convert: (which, text) => call('nazorio_convert', ['number', 'number', 'string'], [session, which, text]),

    // A word file's bytes as the memo's text: {text} or {error}.
    // const char* nazorio_read_word_file(Session* s, const char* bytes, int length, const char* fileName)
    readWordFile(bytes, name) {
      const ptr = core._malloc(Math.max(bytes.length, 1));
      try {
        core.HEAPU8.set(bytes, ptr);
        return call('nazorio_read_word_file', ['number', 'number', 'number', 'string'], [session, ptr, bytes.length, name]);
      } finally { core._free(ptr); }
    },

    // The memo as a word file's bytes, in UTF-8 or code page 932: {bytes} or {error}.
    // const char* nazorio_write_word_file(Session* s, const char* memoText, int utf8)
    // const char* nazorio_bytes(Session* s)
    // int nazorio_bytes_length(Session* s)
    writeWordFile(text, utf8) {
      const reply = call('nazorio_write_word_file', ['number', 'string', 'number'], [session, text, utf8 ? 1 : 0]);
      if (reply.error) return reply;
      const ptr = core.ccall('nazorio_bytes', 'number', ['number'], [session]);
      const length = core.ccall('nazorio_bytes_length', 'number', ['number'], [session]);
      return { bytes: core.HEAPU8.slice(ptr, ptr + length) };
    },
  };
}
