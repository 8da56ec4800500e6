// The sheet of paper a printed page lies on in the preview and in the pictures, and the
// section that holds the bill of materials.
export const MM = 96 / 25.4; // CSS pixels per millimetre

// The paper's size in CSS pixels.
export function paperSize(land) {
  return land ? { w: 297 * MM, h: 210 * MM } : { w: 210 * MM, h: 297 * MM };
}

export const specSection = (inner, style = '') =>
  `<section class="pg pg-port"${style ? ` style="${style}"` : ''}>${inner}</section>`;

export function prIsLand(html) {
  const found = /^\s*<section class="(pg\b[^"]*)"/.exec(html);
  return found !== null && found[1].split(/\s+/).includes('pg-land');
}

export const prPaper = (html) => `<div class="pr-paper ${prIsLand(html) ? 'pr-land' : 'pr-port'}">${html}</div>`;
