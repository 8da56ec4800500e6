// The X display's whole screen as `xwd` dumps it, read pixel by pixel.
import { execFileSync } from 'node:child_process';

// The dump's header: 25 big-endian 32-bit fields, then the colour map, then the rows.
const FIELDS = ['headerSize', 'version', 'format', 'depth', 'width', 'height', 'xOffset', 'byteOrder',
  'bitmapUnit', 'bitOrder', 'bitmapPad', 'bitsPerPixel', 'bytesPerLine', 'visualClass', 'redMask',
  'greenMask', 'blueMask', 'bitsPerRgb', 'colormapEntries', 'colours'];

export function grabScreen(env) {
  const dump = execFileSync('xwd', ['-root', '-silent'], { env, maxBuffer: 64 << 20 });
  const header = Object.fromEntries(FIELDS.map((name, i) => [name, dump.readUInt32BE(i * 4)]));
  const bytes = header.bitsPerPixel / 8;
  if (bytes !== 3 && bytes !== 4) throw new Error(`xwd gave ${header.bitsPerPixel} bits per pixel`);
  const start = header.headerSize + header.colours * 12;
  return {
    width: header.width,
    height: header.height,
    // "#rrggbb" of one pixel; a true-colour pixel holds blue in its lowest byte.
    pixel(x, y) {
      const at = start + y * header.bytesPerLine + x * bytes;
      const value = header.byteOrder === 0 ? dump.readUIntLE(at, 3) : dump.readUIntBE(at + bytes - 3, 3);
      return `#${value.toString(16).padStart(6, '0')}`;
    },
  };
}
