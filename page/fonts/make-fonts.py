#!/usr/bin/python3
"""Makes the page's two embedded fonts, reduced and renamed, from open fonts in the package
registries. The build only inlines the results; run this again only to change the fonts.

  drawing font: PT Sans Narrow Regular from Debian's fonts-paratype
  emblem font:  Russo One Regular from npm's @fontsource/russo-one (page/node_modules)

A modified font may not carry the original's name (both licences say so), hence the own
family names. The copyright, trademark and licence records of the name table stay.
"""
from pathlib import Path
import shutil

from fontTools import subset
from fontTools.ttLib import TTFont

HERE = Path(__file__).resolve().parent
PT_SANS_NARROW = Path('/usr/share/fonts/truetype/paratype/PTN57F.ttf')
PT_LICENCE = Path('/usr/share/doc/fonts-paratype/copyright')
RUSSO = HERE.parent / 'node_modules/@fontsource/russo-one'

PRINTABLE_LATIN = list(range(0x20, 0x7F))
DRAWING_CODE_POINTS = PRINTABLE_LATIN + [
    0x00A0, 0x00AB, 0x00BB, 0x00B0, 0x00B7, 0x00D7, 0x0401, 0x0451,
    *range(0x0410, 0x0450), 0x2013, 0x2014, 0x2116, 0x2212, 0x2248,
]
# Name records that name the font itself; the others (copyright, trademark, maker,
# licence) are kept as they are.
FAMILY, SUBFAMILY, UNIQUE, FULL, VERSION, POSTSCRIPT, TYPO_FAMILY, TYPO_SUBFAMILY = 1, 2, 3, 4, 5, 6, 16, 17


def rename(font, family):
    name = font['name']
    version = name.getDebugName(VERSION) or ''
    name.names = [r for r in name.names if r.nameID not in (TYPO_FAMILY, TYPO_SUBFAMILY)]
    for record_id, text in ((FAMILY, family), (SUBFAMILY, 'Regular'), (FULL, family),
                            (POSTSCRIPT, f'{family}-Regular'), (UNIQUE, f'{family}-Regular; {version}')):
        name.setName(text, record_id, 3, 1, 0x409)
        name.setName(text, record_id, 1, 0, 0)
    name.names = [r for r in name.names
                  if r.nameID not in (FAMILY, SUBFAMILY, UNIQUE, FULL, POSTSCRIPT) or r.langID in (0, 0x409)]
    font['OS/2'].fsType = 0  # installable embedding, as the originals allow


def reduce(source, code_points, family, target):
    options = subset.Options()
    options.flavor = 'woff'
    options.layout_features = ['*']
    options.name_IDs = ['*']
    options.name_languages = [0x409, 0]
    options.notdef_outline = True
    options.hinting = True
    options.drop_tables += ['DSIG', 'LTSH', 'hdmx', 'kern']
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=code_points)
    subsetter.subset(font)
    rename(font, family)
    subset.save_font(font, str(target), options)
    print(f'{target.name}: {target.stat().st_size} bytes, {len(font.getGlyphOrder())} glyphs')


def paratype_licence():
    """The licence's own text out of Debian's machine-readable copyright file."""
    lines = PT_LICENCE.read_text().splitlines()
    start = lines.index('License: ParaType-Free-Font-License') + 1
    body = []
    for line in lines[start:]:
        if not line.startswith(' '):
            break
        body.append('' if line == ' .' else line[1:])
    return '\n'.join(body).rstrip() + '\n'


def main():
    reduce(PT_SANS_NARROW, DRAWING_CODE_POINTS, 'TarvexDrawing', HERE / 'tarvex-drawing.woff')
    reduce(RUSSO / 'files/russo-one-latin-400-normal.woff', PRINTABLE_LATIN, 'TarvexLogo', HERE / 'tarvex-logo.woff')
    (HERE / 'LICENSE-PT-Sans-Narrow.txt').write_text(paratype_licence())
    shutil.copyfile(RUSSO / 'LICENSE', HERE / 'LICENSE-Russo-One.txt')


if __name__ == '__main__':
    main()
