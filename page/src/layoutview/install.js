// Wires the layout screen: the session's commands and buttons, the drawing as the view's
// layer on the layout screen, the panel's keys, and the hooks other areas call it through.
import { setViewHooks, viewRecord } from '../canvas/view.js';
import {
  exitLayoutMode, layoutAllSkaty, layoutCheckedSkaty, layoutNewSkaty, openLayoutView,
} from './session.js';
import { layout } from '../state/layout.js';
import { setRefreshHooks } from '../base/refresh.js';
import { byId } from '../base/dom.js';
import { registerCommand, runCommand } from '../shell/menu.js';
import { drawLayout } from './draw.js';
import { renderEdgeFootnote } from './footnote.js';
import { installHoldStops } from './hold.js';
import { updateSheetPanel } from './panel.js';
import { installPanelDrag } from './panel-drag.js';
import { drawPanelIcons } from './panel-icons.js';
import { installPanelKeys } from './panel-keys.js';
import { sheetFrame } from './sheet-frame.js';
import { installBandRelease } from './picking.js';

const COMMANDS = {
  layoutAll: ['btnLayoutAll', layoutAllSkaty],
  layoutChecked: ['btnLayoutChecked', layoutCheckedSkaty],
  layoutNew: ['btnLayoutNew', layoutNewSkaty],
};

// On the layout screen the canvas shows the slope with its sheets and nothing of the editor.
export function paintLayoutScreen(ctx) {
  drawLayout(ctx);
  renderEdgeFootnote();
}

// Framing a slope on the layout screen takes in its laid sheets, which may reach past it:
// two opposite corners of each are enough.
export function layoutFramePoints() {
  if (layout.appMode !== 'layout') return [];
  const frame = sheetFrame();
  return frame.ids.flatMap((_, k) => {
    const b = frame.bounds(k);
    return [{ x: b.x0, y: b.y0 }, { x: b.x1, y: b.y1 }];
  });
}

// The view and the laid sheets with the picks, for end-to-end tests and diagnostics.
export const layoutScreenSnapshot = () => JSON.parse(JSON.stringify({
  view: viewRecord(),
  sheets: layout.layoutSheets,
  picked: [...layout.selectedSheets],
}));

export function installLayoutView() {
  setRefreshHooks({ updateSheetPanel, exitLayoutMode, openLayoutView });
  setViewHooks({ extraFramePoints: layoutFramePoints });
  for (const [name, [buttonId, run]] of Object.entries(COMMANDS)) {
    registerCommand(name, run);
    byId(buttonId).addEventListener('click', () => runCommand(name));
  }
  drawPanelIcons(byId);
  installPanelKeys();
  installPanelDrag();
  installHoldStops();
  installBandRelease();
}
