// The sheet panel's two tabs: the whole layout and the picked sheets.
import { byId } from '../base/dom.js';
import { layout } from '../state/layout.js';
import { panel } from '../state/panel.js';
import { show } from './panel.js';
import { dropBand } from './picking.js';

function showTab(tab) {
  panel.panelMode = tab === 'sel' ? 'sel' : 'all';
  for (const key of byId('sheetPanel').querySelectorAll('.sp-tabs [data-tab]')) {
    key.classList.toggle('active', key.dataset.tab === panel.panelMode);
  }
  show('spTabAll', panel.panelMode === 'all');
  show('spTabSel', panel.panelMode === 'sel');
}

// Sheets are picked only in the selected-sheets tab: opening the other one drops the pick.
export function openTab(tab) {
  showTab(tab);
  if (panel.panelMode === 'all') {
    layout.selectedSheets.clear();
    dropBand();
  }
}

export function resetPanelToLayoutTab() {
  openTab('all');
}
