// The slope tools over the list: tick-all, edit, mirrors, turn, openings and delete.
import { core } from '../core.js';
import { editPolygon } from '../editor/commands.js';
import { session } from '../editor/session-hooks.js';
import { draw } from '../editor/view.js';
import { findSkat, slopes } from '../layout/slopes.js';
import { invalidateLayoutFor, layout } from '../layout/state.js';
import { byId } from '../shell/dom.js';
import { checkedSkaty } from './checked.js';
import { closeDelPop, openDelPop, renderDelPop } from './del-pop.js';
import { listState } from './list-state.js';
import { renderList } from './list.js';

const inLayout = () => layout.appMode === 'layout';

function toolOff(act, n) {
  if (act === 'edit' || act === 'hole') return n !== 1 || inLayout();
  if (act === 'del') return n === 0;
  return n === 0 || inLayout();
}

export function updateSkatTools() {
  const n = checkedSkaty.size;
  for (const tool of byId('skatTools').querySelectorAll('.tool')) {
    tool.classList.toggle('is-off', toolOff(tool.dataset.act, n));
  }
  const all = byId('chkAll');
  const total = slopes.polygons.length;
  all.checked = total > 0 && n === total;
  all.indeterminate = n > 0 && n < total;
  renderDelPop();
}

// A mirror or a turn: outline and openings mapped and moved back onto the axes. The
// record keeps its id and colour as they are.
export function transformPolygon(id, kind) {
  const skat = findSkat(id);
  if (!skat) return;
  const moved = core.transformPolygon(skat, kind);
  skat.points = moved.points;
  if (moved.holes) skat.holes = moved.holes;
  invalidateLayoutFor(id);
  renderList();
  draw();
}

export const mirrorPolygonHorizontally = (id) => transformPolygon(id, 'flipH');
export const mirrorPolygonVertically = (id) => transformPolygon(id, 'flipV');
export const rotatePolygonCW = (id) => transformPolygon(id, 'rot');

function runTool(act) {
  const ids = [...checkedSkaty];
  if (act === 'edit' || act === 'hole') {
    if (act === 'edit') editPolygon(ids[0]);
    else session.startHole(ids[0]);
    checkedSkaty.clear();
    renderList();
  } else if (act === 'del') {
    if (listState.delPopOpen) closeDelPop();
    else openDelPop();
  } else {
    for (const id of ids) transformPolygon(id, act);
  }
}

export function installSkatTools() {
  byId('skatTools').addEventListener('click', (event) => {
    const tool = event.target instanceof Element ? event.target.closest('.tool') : null;
    if (!tool || tool.classList.contains('is-off')) return;
    runTool(tool.dataset.act);
    updateSkatTools();
  });
  byId('chkAll').addEventListener('change', (event) => {
    checkedSkaty.clear();
    if (event.target.checked) for (const skat of slopes.polygons) checkedSkaty.add(skat.id);
    renderList();
    updateSkatTools();
  });
}
