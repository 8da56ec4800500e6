// A long bill of materials prints on several portrait sheets; as pictures it is cut the same
// way, 273 mm of content a sheet, only at the edges of its blocks and table rows, so no
// line of text is ever cut through.
import { MM, prPaper, specSection } from './pages.js';
import { sheetCuts } from './sheet-cuts.js';

const SHEET_CONTENT = 273 * MM;

function breaksOf(spec) {
  const top = spec.getBoundingClientRect().top;
  const breaks = new Set();
  for (const block of spec.querySelectorAll(':scope > *, tr, .sp-lens > *')) {
    const box = block.getBoundingClientRect();
    breaks.add(box.top - top);
    breaks.add(box.bottom - top);
  }
  return [...breaks];
}

// The bill's markup (`inner`) as the sections of its picture sheets, measured on
// its paper in a hidden place of the page.
export function specSheets(inner) {
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;left:-10000px;top:0;visibility:hidden';
  probe.innerHTML = prPaper(specSection(inner));
  document.body.append(probe);
  let cuts;
  try {
    const spec = probe.querySelector('section').firstElementChild;
    cuts = sheetCuts(breaksOf(spec), spec.getBoundingClientRect().height, SHEET_CONTENT);
  } finally {
    probe.remove();
  }
  if (cuts.length === 1) return [specSection(inner)];
  return cuts.map(([from, to]) => specSection(
    `<div style="transform:translateY(${-from}px)">${inner}</div>`,
    ' pr-slice',
    `height:${to - from}px`,
  ));
}
