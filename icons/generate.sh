#!/usr/bin/env bash
# Renders the program's icons from emblem.svg. The results are checked in, so the build
# needs none of this; run it again only after changing the emblem.
# Needs ImageMagick (Debian package imagemagick).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# No time stamps or other varying chunks, so the same emblem gives the same bytes.
render() { # size, output
  convert -background none -density 384 emblem.svg -resize "$1x$1" \
    -define png:exclude-chunks=date,time +set date:create +set date:modify -strip -depth 8 "PNG32:$2"
}

render 32 32x32.png
render 128 128x128.png
render 256 128x128@2x.png
sizes=(16 20 24 32 40 48 64 128 256)
for size in "${sizes[@]}"; do render "$size" "$tmp/$size.png"; done
# Every image of the icon file stored as PNG (ImageMagick would store the small ones as
# bitmaps): the header, one directory entry per image, then the PNG files themselves.
python3 - $(printf "$tmp/%s.png " "${sizes[@]}") > icon.ico <<'PY'
import struct, sys
images = [open(path, 'rb').read() for path in sys.argv[1:]]
out = struct.pack('<HHH', 0, 1, len(images))
offset = 6 + 16 * len(images)
for data in images:
    width, height = struct.unpack('>II', data[16:24])
    out += struct.pack('<BBBBHHII', width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
    offset += len(data)
sys.stdout.buffer.write(out + b''.join(images))
PY
