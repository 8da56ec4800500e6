// The layout session of the set on screen: the three calculation commands (which ask
// before dropping manual edits, `manual-changes.js`), and entering and leaving the layout
// screen.
import { core } from '../base/core.js';
import { editor } from '../state/editor.js';
import { draw, fitViewToSkat, resetView } from '../canvas/view.js';
import { updateSheetPanel } from './panel.js';
import { resetPanelToLayoutTab } from './panel-tabs.js';
import { refresh } from '../base/refresh.js';
import { byId } from '../base/dom.js';
import { showIoStatus } from '../base/status.js';
import { dropBand } from './picking.js';
import { clearHistory } from '../layout/history.js';
import { confirmDroppingEdits } from '../layout/manual-changes.js';
import { writeMaterialName } from './material-name.js';
import { recomputeLayout } from '../layout/recompute.js';
import { checkedSkaty, findSkat, slopes } from '../state/slopes.js';
import { freshSkatState, isComputed, layout } from '../state/layout.js';

export const tooLargeMessage = (ids) => core.tooLargeMessage(ids);

// The engine lays nothing for a slope too large to lay in bounded time and memory; such a
// slope stays uncalculated.
function isTooLarge(id) {
  const built = core.buildSheetsPacked(findSkat(id), layout.layoutMaterial, layout.layoutGroupKey,
    freshSkatState(), 0);
  return built.tooLarge === true;
}

function setPanelParked() {
  const panel = byId('sheetPanel');
  panel.style.left = 'auto';
  panel.style.top = '20px';
  panel.style.right = '20px';
}

// The slope is laid before the screen changes: a lay that fails leaves the editor as it was.
export function showLayoutScreen(activeId, ids) {
  layout.layoutSkatId = ids.includes(activeId) ? activeId : ids[0];
  editor.selectedId = layout.layoutSkatId;
  recomputeLayout();
  clearHistory();
  layout.appMode = 'layout';
  document.body.classList.add('layout-mode');
  byId('layoutBar').style.display = 'flex';
  writeMaterialName();
  setPanelParked();
  resetPanelToLayoutTab();
  updateSheetPanel();
  refresh.projectChanged(() => fitViewToSkat(findSkat(layout.layoutSkatId)));
}

export function enterLayoutMode(ids, activeId) {
  if (!layout.layoutMaterial || ids.length === 0) return;
  refresh.leaveEditorDrawing();
  const tooLarge = ids.filter(isTooLarge);
  if (tooLarge.length > 0) showIoStatus(tooLargeMessage(tooLarge), true);
  const taken = ids.filter((id) => !tooLarge.includes(id));
  if (taken.length === 0) {
    refresh.projectChanged();
    return;
  }
  for (const id of taken) {
    layout.layoutState[id] = freshSkatState();
    layout.computedSkaty.add(id);
  }
  checkedSkaty.clear(); // the ticks were a one-off pick for this command
  showLayoutScreen(activeId, taken);
}

const computedInOrder = () => slopes.polygons.map((p) => p.id).filter(isComputed);

export function openLayoutView() {
  if (layout.appMode === 'layout' || !layout.layoutMaterial) return;
  refresh.leaveEditorDrawing();
  const ids = computedInOrder();
  if (ids.length === 0) {
    refresh.projectChanged();
    return;
  }
  showLayoutScreen(editor.selectedId, ids);
}

export function selectLayoutSkat(id) {
  layout.layoutSkatId = id;
  editor.selectedId = id;
  resetPanelToLayoutTab();
  recomputeLayout();
  updateSheetPanel();
  refresh.projectChanged(() => fitViewToSkat(findSkat(id)));
}

export function exitLayoutMode() {
  if (layout.appMode !== 'layout') return;
  layout.appMode = 'editor';
  layout.layoutSheets = [];
  layout.layoutSkatId = null;
  document.body.classList.remove('layout-mode');
  for (const id of ['layoutBar', 'dimList', 'edgeFootnote', 'sheetPanel']) byId(id).style.display = 'none';
  layout.selectedSheets.clear();
  dropBand();
  refresh.projectChanged(() => {
    resetView();
    draw();
  });
}

export function recalcWithConfirm(ids, active) {
  confirmDroppingEdits(ids, 'recalc', () => enterLayoutMode(ids, active));
}

// What each command lays: `ids` in list order, `active` the slope shown first (the list's
// selection when it is among them), `ask` whether tuned slopes are asked about first.
const COMMAND_PICKS = {
  all: { pick: (ids) => ids, ask: true },
  checked: { pick: (ids) => ids.filter((id) => checkedSkaty.has(id)), ask: true },
  new: { pick: (ids) => ids.filter((id) => !isComputed(id)), ask: false },
};

export function commandTargets(kind) {
  const { pick, ask } = COMMAND_PICKS[kind];
  const ids = pick(slopes.polygons.map((p) => p.id));
  const active = ids.includes(editor.selectedId) ? editor.selectedId : ids[0];
  return { ids, active, ask };
}

// The slopes are collected after a half-drawn contour is settled, so a slope stored on the
// way is laid too.
function runCommand(kind) {
  if (!layout.layoutMaterial) return;
  refresh.leaveEditorDrawing();
  const { ids, active, ask } = commandTargets(kind);
  if (ids.length === 0) return;
  if (ask) recalcWithConfirm(ids, active);
  else enterLayoutMode(ids, active);
}

export const layoutAllSkaty = () => runCommand('all');
export const layoutCheckedSkaty = () => runCommand('checked');
export const layoutNewSkaty = () => runCommand('new');
