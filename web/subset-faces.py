#!/usr/bin/python3
# subset-faces.py: the page's own faces, made at build time from Debian's BIZ UD Gothic
# and Mincho: each cut down to the characters a sheet can hold (the fillers, kana, the
# grade kanji, ASCII, the full-width forms, the sheet's punctuation and captions) and
# written as WOFF2 beside the licence text they come under. Each face comes in two parts:
# what every sheet draws, and the kanji only a kanji sheet or word list needs, so that
# the page fetches the large part only for sheets that hold those kanji. FACES_CSS gets
# the @font-face rules, each part with its unicode-range.
#
#   subset-faces.py OUT_DIR FACES_CSS SHEET_CHARACTERS INDEX_HTML
#
# SHEET_CHARACTERS is the core's own list (nazorio-sheet-characters): its captions on the
# first line, its kanji (the kanji fillers and every grade's kanji) on the second.
import re
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# (file stem, its TrueType file in Debian, its package, name in the subset, PostScript name)
FACES = [
    ('biz-ud-gothic', '/usr/share/fonts/truetype/bizud-gothic/BIZUDGothic-Regular.ttf',
     'fonts-morisawa-bizud-gothic', 'BIZ UDGothic Nazorio', 'BIZUDGothic-Nazorio'),
    ('biz-ud-mincho', '/usr/share/fonts/truetype/bizud-mincho/BIZUDMincho-Regular.ttf',
     'fonts-morisawa-bizud-mincho', 'BIZ UDMincho Nazorio', 'BIZUDMincho-Nazorio'),
]


def sheet_characters(path):
    """The core's own list (nazorio-sheet-characters): the captions, then the kanji."""
    lines = Path(path).read_text(encoding='utf-8').split('\n')
    if len(lines) < 2 or len(lines[1]) < 1000:
        sys.exit('subset-faces: %s does not hold the captions and the kanji' % path)
    return set(lines[0]), set(lines[1])


def code_page_row(lead):
    """The characters of one lead byte of code page 932 (0x81: its punctuation and symbols)."""
    chars = set()
    for trail in list(range(0x40, 0x7F)) + list(range(0x80, 0xFD)):
        try:
            chars.add(bytes([lead, trail]).decode('cp932'))
        except UnicodeDecodeError:
            pass
    return chars


def page_sentence(index_html):
    """The page's default question sentence."""
    match = re.search(r'id="sentence1"[^>]*value="([^"]*)"', Path(index_html).read_text(encoding='utf-8'))
    if not match:
        sys.exit('subset-faces: no default sentence in ' + index_html)
    return set(match.group(1))


def span(first, last):
    return {chr(c) for c in range(first, last + 1)}


def unicode_range(chars):
    """CSS unicode-range of a set of characters: runs of consecutive code points."""
    runs = []
    for c in sorted(ord(c) for c in chars):
        if runs and runs[-1][1] == c - 1:
            runs[-1][1] = c
        else:
            runs.append([c, c])
    return ', '.join('U+%X' % a if a == b else 'U+%X-%X' % (a, b) for a, b in runs)


def subset_face(ttf, chars, family, postscript, path):
    options = subset.Options()
    options.flavor = 'woff2'
    options.layout_features = []  # horizontal, precomposed text only: no substitutions
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.drop_tables += ['meta', 'vhea', 'vmtx', 'GSUB']  # the page never sets text vertically
    options.hinting = False  # print and the preview's pixel ratio scale the glyphs; hints only add bytes
    font = TTFont(ttf, recalcTimestamp=False)  # the same build gives the same bytes
    original = font['name'].getDebugName(4)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    # A cut-down face under a name of its own: the device's full face of the same
    # family stays a fallback of its own, and a PDF names which of the two it holds.
    for record in font['name'].names:
        if record.nameID in (1, 4, 16):
            record.string = family
        elif record.nameID == 3:
            record.string = postscript + ';' + str(record)
        elif record.nameID == 6:
            record.string = postscript
    subset.save_font(font, str(path), options)
    return original


def main(out_dir, faces_css, characters, index_html):
    captions, kanji = sheet_characters(characters)
    every_sheet = (span(0x20, 0x7E)            # ASCII: the Latin fillers, numbers, "No."
             | span(0x3041, 0x3096) | span(0x309B, 0x309E)   # hiragana
             | span(0x30A1, 0x30FE)      # katakana, ・ and ー
             | span(0xFF01, 0xFF5E)      # full-width Latin letters, digits and signs
             | span(0xFF61, 0xFF9F)      # half-width katakana
             | code_page_row(0x81)       # the code page's punctuation: 、。「」（）～ …
             | captions
             | page_sentence(index_html))
    kanji -= every_sheet
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    licences = []
    rules = []
    for stem, ttf, package, family, postscript in FACES:
        for name, chars in ((stem + '.woff2', every_sheet), (stem + '-kanji.woff2', kanji)):
            original = subset_face(ttf, chars, family, postscript, out / name)
            rules.append('@font-face { font-family: "%s"; src: url("%s/%s") format("woff2"); font-display: block;\n'
                         '  unicode-range: %s; }' % (family, out.name, name, unicode_range(chars)))
        copyright_file = Path('/usr/share/doc') / package / 'copyright'
        licences.append((stem, original, package, copyright_file.read_text(encoding='utf-8')))
    write_licence(out / 'OFL.txt', licences)
    Path(faces_css).write_text('/* The page\'s own faces, made by subset-faces.py: fetched only for text in their ranges. */\n'
                               + '\n'.join(rules) + '\n', encoding='utf-8')


def write_licence(path, licences):
    """The faces' copyright lines and their licence, as Debian's copyright files give them."""
    parts = []
    for name, original, package, text in licences:
        copyright_line = re.search(r'^Files: \*\nCopyright: (.*)$', text, re.M)
        parts.append('%s*.woff2: subsets of %s (Debian package %s), Copyright %s, SIL Open Font License 1.1.'
                     % (name, original, package, copyright_line.group(1).strip()))
    body = re.search(r'^License: SIL-1\.1\n((?: .*\n?)+)', licences[0][3], re.M)
    if not body:
        sys.exit('subset-faces: no SIL-1.1 text in the copyright file of ' + licences[0][2])
    for name, original, package, text in licences[1:]:
        other = re.search(r'^License: SIL-1\.1\n((?: .*\n?)+)', text, re.M)
        if not other or other.group(1) != body.group(1):
            sys.exit('subset-faces: %s gives another licence text' % package)
    lines = [line[1:] if line != ' .' else '' for line in body.group(1).splitlines()]
    path.write_text('\n'.join(parts) + '\n\n' + '\n'.join(lines) + '\n', encoding='utf-8')


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit('usage: subset-faces.py OUT_DIR FACES_CSS SHEET_CHARACTERS INDEX_HTML')
    main(*sys.argv[1:])
