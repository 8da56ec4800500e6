// Switching the set on screen: the live set is parked in its slot and the other taken out
// of its own; the layout screen is left and opened again for the new set when it has
// layouts. The layout screen and "the project changed" sit above the shell.
import { refresh } from '../base/refresh.js';
import { showIoStatus } from '../base/status.js';
import { draw, resetView } from '../canvas/view.js';
import { applyLiveSet, captureLiveSet, emptySet, sets } from '../project/sets.js';
import { lockKind } from '../state/editor.js';
import { layout } from '../state/layout.js';

function switchReport(i) {
  const material = layout.layoutMaterial;
  const what = material ? `: ${material.name || 'без названия'}` : ' — материал не выбран';
  return `Набор ${i + 1}${what}.`;
}

export function switchSet(i) {
  if (i === sets.activeSet || lockKind() !== null) return false;
  const wasLayout = layout.appMode === 'layout';
  if (wasLayout) refresh.exitLayoutMode();
  sets.slots[sets.activeSet] = captureLiveSet();
  const target = sets.slots[i] ?? emptySet();
  sets.slots[i] = null;
  sets.activeSet = i;
  applyLiveSet(target);
  refresh.projectChanged(() => {
    resetView();
    draw();
  });
  if (wasLayout && layout.layoutMaterial && layout.computedSkaty.size > 0) refresh.openLayoutView();
  showIoStatus(switchReport(i));
  return true;
}
