// The material of the set on screen, as the material wizard hands it over. Changing it
// drops every layout of the set and its undo steps, since each was laid for the old
// material; layouts tuned by hand are asked about first, as the calculation commands do.
import { sameData } from '../base/same-data.js';
import { refresh } from '../base/refresh.js';
import { clearHistory } from '../layout/history.js';
import { confirmDroppingEdits } from '../layout/manual-changes.js';
import { slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';
import { writeMaterialName } from './material-name.js';
import { exitLayoutMode } from './session.js';

// The set already has this material when it holds an equal record of the same group: the
// record read from a project file counts, one edited in the catalogue since does not.
export const holdsMaterial = (material, groupKey) =>
  (groupKey ?? '') === layout.layoutGroupKey && sameData(material, layout.layoutMaterial);

function takeMaterial(material, groupLabel, groupKey) {
  layout.layoutMaterial = material;
  layout.layoutGroupLabel = groupLabel ?? '';
  layout.layoutGroupKey = groupKey ?? '';
  layout.layoutState = {};
  layout.computedSkaty.clear();
  clearHistory();
  writeMaterialName();
  exitLayoutMode();
  refresh.projectChanged();
}

// `onTaken` runs once the set has the material: at once, or on a yes to the question about
// hand edits; never on "Отмена", which leaves the set as it was. The material the set
// already has changes nothing, not even the unsaved mark.
export function setRoofMaterial(material, groupLabel, groupKey, onTaken = () => {}) {
  if (holdsMaterial(material, groupKey)) {
    onTaken();
    return;
  }
  confirmDroppingEdits(slopes.polygons.map((p) => p.id), 'material', () => {
    onTaken();
    takeMaterial(material, groupLabel, groupKey);
  });
}

export function installSetMaterial() {
  window.setRoofMaterial = setRoofMaterial;
}
