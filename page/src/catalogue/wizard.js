// The material wizard: three steps in one dialog, opened by `openMaterialWizard()`; the
// picked material goes to the set on screen through `setRoofMaterial`, which closes the
// wizard once the set takes it.
import { core } from '../base/core.js';
import { closeOverlay, openOverlay } from '../base/dom.js';
import { findMaterial, groupLabel } from './catalog.js';
import { renderCatalogStep } from './catalog-step.js';
import { renderFormStep } from './form-step.js';
import { renderGroupStep } from './group-step.js';
import { wizard } from './state.js';
import { byId, showFormStatus } from './view.js';

const STEPS = { group: renderGroupStep, catalog: renderCatalogStep, form: renderFormStep };

export function updateWizardNav() {
  const next = byId('btnNext');
  next.hidden = wizard.step !== 'catalog';
  next.disabled = wizard.pickedMaterialId === null;
}

export function render() {
  STEPS[wizard.step](render, updateWizardNav);
  updateWizardNav();
}

export function openWizard() {
  Object.assign(wizard, {
    step: 'group', currentGroup: null, editingMaterialId: null, confirmDeleteId: null, confirmRestore: false,
  });
  openOverlay('mwBackdrop');
  render();
}

export const closeWizard = () => closeOverlay('mwBackdrop');

// A material stored before a rule existed may break it: its card opens with the message
// and the set keeps its material.
export function applyPickedMaterial() {
  if (wizard.step !== 'catalog' || wizard.pickedMaterialId === null) return;
  const group = wizard.currentGroup;
  const material = findMaterial(group, wizard.pickedMaterialId);
  if (!material) return;
  const message = core.validateMaterial(group, material);
  if (message) {
    wizard.editingMaterialId = material.id;
    wizard.step = 'form';
    render();
    showFormStatus(message);
    return;
  }
  // The set may first ask about hand edits its layouts would lose: the wizard stays open
  // until the set takes the material, so "Отмена" there comes back to the same pick.
  window.setRoofMaterial(material, groupLabel(group), group, closeWizard);
}

function goBack() {
  wizard.confirmDeleteId = null;
  if (wizard.step === 'catalog') {
    wizard.confirmRestore = false;
    wizard.currentGroup = null;
    wizard.step = 'group';
  } else if (wizard.step === 'form') {
    wizard.editingMaterialId = null;
    wizard.step = 'catalog';
  }
  render();
}

export function installWizard() {
  byId('btnBack').addEventListener('click', goBack);
  byId('btnNext').addEventListener('click', applyPickedMaterial);
  byId('btnCloseWizard').addEventListener('click', closeWizard);
  // Only a click beside the dialog closes it; Esc does not. A press that began inside the
  // dialog (selecting a field's text) and ends beside it must not drop the card being filled.
  const backdrop = byId('mwBackdrop');
  let pressedBeside = false;
  backdrop.addEventListener('mousedown', (event) => { pressedBeside = event.target === backdrop; });
  backdrop.addEventListener('click', (event) => {
    if (pressedBeside && event.target === backdrop) closeWizard();
  });
}
