// The core's adapter: the one module that calls the core's exports (nazorio-core.js, a
// script of its own that defines NazorioCore). The rest of the page hands it named
// settings and gets JSON back, so that a change of the exports stays in this file.
//
// Each export's C prototype is written above its call. A `const char*` the core returns
// is JSON, kept by the session until the next call; {"error": "…"} is its Japanese
// refusal, which the callers show as it is.

// The generation request as the page keeps it with a puzzle:
// { kind, cols, rows, dirs: [tate, naname, yoko], words, grade, phrase: { text, columns, fit } }.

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

  return {
    // The window's integer rule: `text` as an int32, or null.
    // int nazorio_str_to_int(const char* text, int* value)
    strToInt(text) {
      const ptr = core._malloc(4);
      try {
        const ok = core.ccall('nazorio_str_to_int', 'number', ['string', 'number'], [text, ptr]);
        return ok ? core.HEAP32[ptr >> 2] : null;
      } finally { core._free(ptr); }
    },

    // One puzzle (count 1) or a class set, as nazorio-cli --seed [--count] makes them:
    // the puzzle's JSON or the array of the set's, or {error}.
    generate(seed, request, count) {
      // void nazorio_set_grade(Session* s, int grade)
      core.ccall('nazorio_set_grade', null, ['number', 'number'], [session, request.grade]);
      // void nazorio_set_phrase(Session* s, const char* phrase, int columns, int fit)
      const phrase = request.phrase;
      core.ccall('nazorio_set_phrase', null, ['number', 'string', 'number', 'number'], [session, phrase.text, phrase.columns, phrase.fit]);
      const [tate, naname, yoko] = request.dirs.map((on) => (on ? 1 : 0));
      // const char* nazorio_generate(Session* s, int kind, int cols, int rows, int tate, int naname,
      //                              int yoko, const char* seedText, const char* memoText, int count)
      return call('nazorio_generate',
        ['number', 'number', 'number', 'number', 'number', 'number', 'number', 'string', 'string', 'number'],
        [session, request.kind, request.cols, request.rows, tate, naname, yoko, seed, request.words, count]);
    },

    // The grid of the last generation, {cols, rows}: a fitted one for the form.
    // const char* nazorio_grid_size(Session* s)
    gridSize: () => call('nazorio_grid_size', ['number'], [session]),

    // The line under the preview: the words' kanji beyond the last generation's grade.
    // const char* nazorio_later_kanji(Session* s)
    laterKanji: () => call('nazorio_later_kanji', ['number'], [session]).text || '',

    // The operations of one sheet of puzzle `index` of the last generation, {ops} or {error}:
    // sheet = { index, answers, width, height, sentence1, sentence2, listHidden, number, face, color: [r, g, b] }.
    // const char* nazorio_render(Session* s, int index, int answersFlag, int width, int height,
    //                            const char* sentence1, const char* sentence2, int listHidden,
    //                            int printNo, const char* gridFace, int r, int g, int b)
    render(sheet) {
      const [r, g, b] = sheet.color;
      return call('nazorio_render',
        ['number', 'number', 'number', 'number', 'number', 'string', 'string', 'number', 'number', 'string', 'number', 'number', 'number'],
        [session, sheet.index, sheet.answers ? 1 : 0, sheet.width, sheet.height, sheet.sentence1, sheet.sentence2,
          sheet.listHidden ? 1 : 0, sheet.number, sheet.face, r, g, b]);
    },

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
