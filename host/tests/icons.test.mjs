// The program's icon files: the window's PNG icons and the Windows icon file.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const icons = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../icons');
const PNG = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const pngSize = (data) => [data.readUInt32BE(16), data.readUInt32BE(20)];

test('the window icons are PNG images of their named sizes', () => {
  for (const [file, size] of [['32x32.png', 32], ['128x128.png', 128], ['128x128@2x.png', 256]]) {
    const data = readFileSync(path.join(icons, file));
    assert.deepEqual(data.subarray(0, 8), PNG, file);
    assert.deepEqual(pngSize(data), [size, size], file);
  }
});

test('the icon file holds nine 32-bit images from 16 to 256 pixels, each stored as PNG', () => {
  const ico = readFileSync(path.join(icons, 'icon.ico'));
  assert.deepEqual([ico.readUInt16LE(0), ico.readUInt16LE(2)], [0, 1]);
  const images = Array.from({ length: ico.readUInt16LE(4) }, (_, i) => {
    const entry = 6 + 16 * i;
    const data = ico.subarray(ico.readUInt32LE(entry + 12), ico.readUInt32LE(entry + 12) + ico.readUInt32LE(entry + 8));
    return { listed: ico[entry] || 256, bits: ico.readUInt16LE(entry + 6), png: data.subarray(0, 8).equals(PNG), size: pngSize(data)[0] };
  });
  const sizes = [16, 20, 24, 32, 40, 48, 64, 128, 256];
  assert.deepEqual(images, sizes.map((size) => ({ listed: size, bits: 32, png: true, size })));
});
