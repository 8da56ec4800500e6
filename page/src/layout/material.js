// The material of the set on screen, as the material wizard hands it over. Changing it
// drops every layout of the set, since each was laid for the old material.
import { byId } from '../shell/dom.js';
import { setHeaderSource, updateModeSwitch } from '../shell/header.js';

export const layoutMaterialState = {
  layoutMaterial: null,
  layoutGroupLabel: '',
  layoutGroupKey: '',
  layoutState: {},
  computedSkaty: new Set(),
};

export function setRoofMaterial(material, groupLabel, groupKey) {
  const state = layoutMaterialState;
  state.layoutMaterial = material;
  state.layoutGroupLabel = groupLabel ?? '';
  state.layoutGroupKey = groupKey ?? '';
  state.layoutState = {};
  state.computedSkaty.clear();
  const label = state.layoutGroupLabel ? ` · ${state.layoutGroupLabel}` : '';
  byId('layoutMatName').textContent = `${material?.name ?? ''}${label}`;
  updateModeSwitch();
}

// Until the two sets exist, the header shows this state as set 1's.
export function installSetMaterial() {
  const state = layoutMaterialState;
  setHeaderSource({
    sets: () => ({ active: 0, materials: [state.layoutMaterial, null] }),
    mode: () => ({
      appMode: 'editor',
      hasMaterial: state.layoutMaterial !== null,
      hasComputed: state.computedSkaty.size > 0,
    }),
  });
  window.setRoofMaterial = setRoofMaterial;
}
