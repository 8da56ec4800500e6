// The material of the set on screen, as the material wizard hands it over. Changing it
// drops every layout of the set and its undo steps, since each was laid for the old material.
import { projectChanged } from '../editor/changed.js';
import { refresh } from '../refresh.js';
import { byId } from '../shell/dom.js';
import { clearHistory } from './history.js';
import { layout } from './state.js';

// The name may come from a file: it goes in as text, never as markup.
export function writeMaterialName() {
  const label = layout.layoutGroupLabel ? ` · ${layout.layoutGroupLabel}` : '';
  byId('layoutMatName').textContent = `${layout.layoutMaterial?.name ?? ''}${label}`;
}

export function setRoofMaterial(material, groupLabel, groupKey) {
  layout.layoutMaterial = material;
  layout.layoutGroupLabel = groupLabel ?? '';
  layout.layoutGroupKey = groupKey ?? '';
  layout.layoutState = {};
  layout.computedSkaty.clear();
  clearHistory();
  writeMaterialName();
  refresh.exitLayoutMode();
  projectChanged();
}

export function installSetMaterial() {
  window.setRoofMaterial = setRoofMaterial;
}
