// What the drawing reads of the laid sheets, derived once per layout rather than once per
// frame: their bounds and label texts. Each frame then asks the core once for all label
// fits and once for the wave lines on screen.
import { core } from '../base/core.js';
import { drawFont } from '../canvas/text.js';
import { laidPack, layout } from '../state/layout.js';

const METAL_TILE = 'metallocherepitsa';

// Label widths in drawFont(12), per text; the drawing font may arrive after the first frame.
const widths = new Map();
if (typeof document !== 'undefined') document.fonts?.addEventListener?.('loadingdone', () => widths.clear());

function textWidth(ctx, text) {
  let width = widths.get(text);
  if (width === undefined) {
    ctx.font = drawFont(12);
    width = ctx.measureText(text).width;
    widths.set(text, width);
  }
  return width;
}

// Numbers per sheet in the core's pack, and where the column, row, length and bounds sit
// in it (column, row and length come first).
const PACK_STRIDE = 18;
const PACK_LENGTH = 2;
const PACK_BOUNDS = 14;

// Each laid sheet's column, row and length, read from the pack without building records.
export function sheetFigures() {
  const pack = laidPack();
  if (!pack) return layout.layoutSheets.map((s) => [s.column, s.course, s.length]);
  return pack.ids.map((_, k) => Array.from(pack.numbers.subarray(k * PACK_STRIDE, k * PACK_STRIDE + PACK_LENGTH + 1)));
}

// Ids, lengths and bounds (x0, x1, y0, y1 per sheet), from the pack when there is one.
function source() {
  const pack = laidPack();
  if (pack) {
    const n = pack.numbers;
    const flat = new Float64Array(pack.ids.length * 4);
    const lengths = pack.ids.map((_, k) => n[k * PACK_STRIDE + PACK_LENGTH]);
    pack.ids.forEach((_, k) => flat.set(n.subarray(k * PACK_STRIDE + PACK_BOUNDS, k * PACK_STRIDE + PACK_BOUNDS + 4), 4 * k));
    return { key: pack, ids: pack.ids, lengths, flat };
  }
  const sheets = layout.layoutSheets;
  return { key: sheets, ids: sheets.map((s) => s.id), lengths: sheets.map((s) => s.length), flat: core.sheetBoundsAll(sheets) };
}

function derive({ key, ids, lengths, flat }) {
  const texts = lengths.map((length) => length.toFixed(3));
  const bounds = (k) => ({ x0: flat[4 * k], x1: flat[4 * k + 1], y0: flat[4 * k + 2], y1: flat[4 * k + 3] });

  function labels(ctx, scale) {
    const boxes = [];
    texts.forEach((text, k) => {
      const b = bounds(k);
      boxes.push((b.x1 - b.x0) * scale, (b.y1 - b.y0) * scale, textWidth(ctx, text));
    });
    const fits = core.labelFits(boxes);
    return texts.map((text, k) => {
      const b = bounds(k);
      return { text, turned: fits[2 * k] === 1, size: fits[2 * k + 1], centre: { x: (b.x0 + b.x1) / 2, y: (b.y0 + b.y1) / 2 } };
    });
  }

  // Only metal tile with a wave shows wave lines; null when none are drawn. Only the lines
  // within `area` (the world rectangle on screen: x0, x1, y0, y1) are asked for.
  let plainBounds = null; // the core reads plain arrays, not typed ones
  function waveLines(scale, area) {
    const wave = layout.layoutMaterial?.waveLength;
    if (layout.layoutGroupKey !== METAL_TILE || !(wave > 0)) return null;
    plainBounds ??= Array.from(flat);
    return core.waveLinesInView(plainBounds, layout.layoutWaveBase, wave, scale, area);
  }

  return { key, ids, bounds, labels, waveLines };
}

let cached = null;

export function sheetFrame() {
  if (cached?.key !== (laidPack() ?? layout.layoutSheets)) cached = derive(source());
  return cached;
}
