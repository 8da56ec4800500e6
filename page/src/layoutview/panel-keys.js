// What each key of the sheet panel runs. The panel changes no layout itself: every key
// calls one layout operation, which records the undo step, lays the slope again, refreshes
// the panel and redraws.
import { draw } from '../canvas/view.js';
import { redoLayout, undoLayout } from '../layout/history.js';
import * as ops from '../layout/operations.js';
import { activeWave } from '../layout/params.js';
import { layout } from '../state/layout.js';
import { byId } from '../base/dom.js';
import { bindHold } from './hold.js';
import { updateSheetPanel } from './panel.js';
import { openTab } from './panel-tabs.js';
import { panel } from '../state/panel.js';

// The lower end of a metal-tile sheet sits on a wave gridline: it moves a wave at a time.
function bottomStep() {
  const wave = activeWave();
  return wave > 0 ? wave : panel.stepSel;
}

const HELD = {
  spAllLeft: () => ops.nudgeHorizontal(-1),
  spAllRight: () => ops.nudgeHorizontal(1),
  spAllUp: () => ops.nudgeVertical(1),
  spAllDown: () => ops.nudgeVertical(-1),
  spRowMinus: () => ops.changeRowHeight(-1),
  spRowPlus: () => ops.changeRowHeight(1),
  spEaveMinus: () => ops.changeEave(-1),
  spEavePlus: () => ops.changeEave(1),
  spTopUp: () => ops.moveSelectedEdge('top', panel.stepSel),
  spTopDown: () => ops.moveSelectedEdge('top', -panel.stepSel),
  spBotUp: () => ops.moveSelectedEdge('bottom', bottomStep()),
  spBotDown: () => ops.moveSelectedEdge('bottom', -bottomStep()),
};

const CLICKED = {
  spOrientH: () => ops.setOrient('h'),
  spOrientV: () => ops.setOrient('v'),
  spStaggerBtn: () => ops.flipStagger(),
  spDirLTR: () => ops.setDirection(true),
  spDirRTL: () => ops.setDirection(false),
  spResetAllLayout: () => ops.resetSkatEdits(),
  spResetAllSel: () => ops.resetSkatEdits(),
  spSelectAll: selectAll,
};

// Greyed, these do nothing when clicked.
const UNLESS_GREYED = {
  spSelArcLeft: undoLayout,
  spSelArcRight: redoLayout,
  spDelete: () => ops.deleteSelectedSheets(),
  spAdd: () => ops.splitSelectedSheets(),
};

function selectAll() {
  for (const sheet of layout.layoutSheets) layout.selectedSheets.add(sheet.id);
  updateSheetPanel();
  draw();
}

function bindSteps(root) {
  for (const selector of root.querySelectorAll('.sp-steps')) {
    for (const key of selector.querySelectorAll('[data-step]')) {
      key.addEventListener('click', () => {
        panel[selector.dataset.steps === 'sel' ? 'stepSel' : 'stepAll'] = Number(key.dataset.step);
        for (const other of selector.querySelectorAll('[data-step]')) other.classList.toggle('active', other === key);
      });
    }
  }
}

function bindTabs(root) {
  for (const tab of root.querySelectorAll('.sp-tabs [data-tab]')) {
    tab.addEventListener('click', () => {
      openTab(tab.dataset.tab);
      updateSheetPanel();
      draw();
    });
  }
}

export function installPanelKeys() {
  const root = byId('sheetPanel');
  for (const [id, fn] of Object.entries(HELD)) bindHold(byId(id), fn);
  for (const [id, fn] of Object.entries(CLICKED)) byId(id).addEventListener('click', fn);
  for (const [id, fn] of Object.entries(UNLESS_GREYED)) {
    const key = byId(id);
    key.addEventListener('click', () => { if (!key.classList.contains('is-off')) fn(); });
  }
  bindSteps(root);
  bindTabs(root);
}
