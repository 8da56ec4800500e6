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

// Rows drawn one element each, over all blocks: more than the tallest column shows.
// Past them the rest of each block goes in as one text of a line per row, which the
// column lays out as tall and as wide as the rows one by one, at a fraction of the
// elements: an outline of a hundred thousand sides would otherwise cost its hundred
// thousand elements.
const SINGLE_ROWS = 120;

function blockElement(block, budget) {
  const el = element('div', 'dim-block');
  const single = block.rows.slice(0, budget);
  el.append(element('div', 'dim-title', block.title), ...single.map((row) => element('div', 'dim-row', row)));
  if (block.rows.length > single.length) el.append(element('div', 'dim-row dim-rows', block.rows.slice(single.length).join('\n')));
  return el;
}

export function renderDimensionList(skat, totals) {
  const list = byId('dimList');
  if (!list) return;
  if (!skat) {
    list.style.display = 'none';
    return;
  }
  let budget = SINGLE_ROWS;
  const blocks = totals.blocks.map((block) => {
    const el = blockElement(block, budget);
    budget = Math.max(0, budget - block.rows.length);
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
// layout) keeps the boxes without asking the core again. The slope is read-only on the
// layout screen and replaced, never changed in place, by whatever changes it (leaving the
// screen forgets what was shown), so its outline and openings are compared by identity:
// digesting a hundred thousand vertices at every frame cost more than the frame's drawing.
let shown = null;

// The sheets go to the core with only the fields the totals read: whole records of a few
// hundred sheets cost more to hand over than the totals cost to count.
const totalsSheets = (figures) => figures.map(([column, course, length]) => ({ column, course, length }));

const sameShown = (key) => shown !== null && Object.keys(key).every((name) => key[name] === shown[name]);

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
  const key = { skat, points: skat.points, holes: skat.holes, figures: digestOf([skat.id, layout.layoutGroupKey, figures, refused]) };
  if (sameShown(key) && foot.style.display === 'block') return;
  shown = key;
  const totals = core.layoutTotals(skat, totalsSheets(figures), layout.layoutGroupKey);
  // A slope the size guard refused has no sheets to count: the strip says why instead.
  const sum = refused ? core.tooLargeMessage([skat.id]) : totals.sum;
  foot.replaceChildren(element('b', '', `Скат №${skat.id}`), element('br'), element('span', 'foot-sum', sum));
  foot.style.display = 'block';
  renderDimensionList(skat, totals);
}
