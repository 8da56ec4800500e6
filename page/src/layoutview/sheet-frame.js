// What the drawing reads of the laid sheets, derived once per layout rather than once per
// frame: their bounds and label texts. Each frame then asks the core once for all label
// fits and once for all wave lines.
import { core } from '../core.js';
import { drawFont } from '../editor/text.js';
import { layout } from '../layout/state.js';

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

let cached = null;

function derive(sheets) {
  const flat = core.sheetBoundsAll(sheets);
  const texts = sheets.map((sheet) => sheet.length.toFixed(3));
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

  // Only metal tile with a wave shows wave lines; null when none are drawn.
  function waveLines(scale) {
    const wave = layout.layoutMaterial?.waveLength;
    if (layout.layoutGroupKey !== METAL_TILE || !(wave > 0)) return null;
    const extents = [];
    sheets.forEach((_, k) => extents.push(flat[4 * k + 2], flat[4 * k + 3]));
    return core.waveLinesAll(extents, layout.layoutWaveBase, wave, scale);
  }

  return { sheets, bounds, labels, waveLines };
}

export function sheetFrame() {
  if (cached?.sheets !== layout.layoutSheets) cached = derive(layout.layoutSheets);
  return cached;
}
