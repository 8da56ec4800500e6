// The material of the set on screen, as the material wizard hands it over. Changing it
// drops every layout of the set and its undo steps, since each was laid for the old material.
import { refresh } from '../refresh.js';
import { byId } from '../shell/dom.js';
import { setHeaderSource, updateModeSwitch } from '../shell/header.js';
import { clearHistory } from './history.js';
import { layout } from './state.js';

export function setRoofMaterial(material, groupLabel, groupKey) {
  layout.layoutMaterial = material;
  layout.layoutGroupLabel = groupLabel ?? '';
  layout.layoutGroupKey = groupKey ?? '';
  layout.layoutState = {};
  layout.computedSkaty.clear();
  clearHistory();
  const label = layout.layoutGroupLabel ? ` · ${layout.layoutGroupLabel}` : '';
  byId('layoutMatName').textContent = `${material?.name ?? ''}${label}`;
  updateModeSwitch();
  refresh.renderList();
  refresh.updateUI();
}

// Until the two sets exist, the header shows the set on screen as set 1.
export function installSetMaterial() {
  setHeaderSource({
    sets: () => ({ active: 0, materials: [layout.layoutMaterial, null] }),
    mode: () => ({
      appMode: layout.appMode,
      hasMaterial: layout.layoutMaterial !== null,
      hasComputed: layout.computedSkaty.size > 0,
    }),
  });
  window.setRoofMaterial = setRoofMaterial;
}
