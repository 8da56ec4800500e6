// The slope tools over the list: tick-all, edit, mirrors, turn, openings and delete.
import { core } from '../base/core.js';
import { projectChanged } from './changed.js';
import { editPolygon } from './commands.js';
import { startHole } from './hole-session.js';
import { checkedSkaty, findSkat, slopes } from '../state/slopes.js';
import { invalidateLayoutFor } from '../state/layout.js';
import { byId } from '../base/dom.js';
import { showIoStatus } from '../base/status.js';
import { closeDelPop, openDelPop } from '../slopelist/del-pop.js';
import { listState } from '../slopelist/list-state.js';
import { updateSkatTools } from '../slopelist/tool-state.js';

// A mirror or a turn: outline and openings mapped and moved back onto the axes. The
// record keeps its id and colour as they are; a slope that the move would break stays
// as it was, and the status line says why.
function transformPolygon(id, kind) {
  const skat = findSkat(id);
  if (!skat) return;
  const moved = core.transformPolygon(skat, kind);
  if (moved.refusal) {
    showIoStatus(moved.refusal, true);
    return;
  }
  skat.points = moved.points;
  if (moved.holes) skat.holes = moved.holes;
  invalidateLayoutFor(id);
  projectChanged();
}

function runTool(act) {
  const ids = [...checkedSkaty];
  if (act === 'edit' || act === 'hole') {
    if (act === 'edit') editPolygon(ids[0]);
    else startHole(ids[0]);
    checkedSkaty.clear();
    projectChanged();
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
    projectChanged();
    updateSkatTools();
  });
}
