// The totals strip under the drawing and the side-length column beside it. Slope ids and
// opening labels may come from files: every text goes in as a text node, never as markup.
import { core } from '../core.js';
import { findSkat } from '../layout/slopes.js';
import { layout } from '../layout/state.js';
import { byId } from '../shell/dom.js';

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

// The totals change only with the layout, the slope or the material's group: a frame that
// only pans or zooms keeps the boxes as they are.
let shown = null;

export function renderEdgeFootnote() {
  const foot = byId('edgeFootnote');
  if (!foot) return;
  const skat = layout.appMode === 'layout' ? findSkat(layout.layoutSkatId) : null;
  if (!skat) {
    shown = null;
    hideBoth(foot);
    return;
  }
  const key = { sheets: layout.layoutSheets, skat, id: skat.id, group: layout.layoutGroupKey };
  const same = shown && Object.keys(key).every((name) => shown[name] === key[name]);
  if (same && foot.style.display === 'block') return;
  shown = key;
  const totals = core.layoutTotals(skat, layout.layoutSheets, layout.layoutGroupKey);
  foot.replaceChildren(element('b', '', `Скат №${skat.id}`), element('br'), element('span', 'foot-sum', totals.sum));
  foot.style.display = 'block';
  renderDimensionList(skat, totals);
}
