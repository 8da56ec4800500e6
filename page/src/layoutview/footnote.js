// The totals strip under the drawing and the side-length column beside it. Slope ids and
// opening labels may come from files: every text goes in as a text node, never as markup.
import { core } from '../base/core.js';
import { findSkat } from '../state/slopes.js';
import { layout, layoutRefused } from '../state/layout.js';
import { byId } from '../base/dom.js';
import { digestOf } from '../base/digest.js';
import { sheetFigures } from './sheet-frame.js';

function element(tag, className, text) {
  const el = document.createElement(tag);
  if (className) el.className = className;
  if (text !== undefined) el.textContent = text;
  return el;
}

export function renderDimensionList(skat, totals) {
  const list = byId('dimList');
  if (!list) return;
  if (!skat) {
    list.style.display = 'none';
    return;
  }
  const blocks = totals.blocks.map((block) => {
    const el = element('div', 'dim-block');
    el.append(element('div', 'dim-title', block.title), ...block.rows.map((row) => element('div', 'dim-row', row)));
    return el;
  });
  list.replaceChildren(...blocks);
  list.style.display = 'block';
}

function hideBoth(foot) {
  foot.style.display = 'none';
  const list = byId('dimList');
  if (list) list.style.display = 'none';
}

// The totals are made of the slope, the material's group and each sheet's column, row and
// length: a frame that leaves them as they were (a pan, a zoom, a shift of the whole
// layout) keeps the boxes without asking the core again.
let shown = null;

// The sheets go to the core with only the fields the totals read: whole records of a few
// hundred sheets cost more to hand over than the totals cost to count.
const totalsSheets = (figures) => figures.map(([column, course, length]) => ({ column, course, length }));

export function renderEdgeFootnote() {
  const foot = byId('edgeFootnote');
  if (!foot) return;
  const skat = layout.appMode === 'layout' ? findSkat(layout.layoutSkatId) : null;
  if (!skat) {
    shown = null;
    hideBoth(foot);
    return;
  }
  const figures = sheetFigures();
  const refused = layoutRefused();
  const key = digestOf([skat.id, skat.points, skat.holes ?? null, layout.layoutGroupKey, figures, refused]);
  if (key === shown && foot.style.display === 'block') return;
  shown = key;
  const totals = core.layoutTotals(skat, totalsSheets(figures), layout.layoutGroupKey);
  // A slope the size guard refused has no sheets to count: the strip says why instead.
  const sum = refused ? core.tooLargeMessage([skat.id]) : totals.sum;
  foot.replaceChildren(element('b', '', `Скат №${skat.id}`), element('br'), element('span', 'foot-sum', sum));
  foot.style.display = 'block';
  renderDimensionList(skat, totals);
}
