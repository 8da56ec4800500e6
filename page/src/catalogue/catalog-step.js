// Step 2: one maker's materials of the chosen group; pick, add, edit, delete, switch the
// maker, restore the factory materials.
import { core } from '../base/core.js';
import { groupLabel, listedMaterials, writableGroupList } from './catalog.js';
import { catalogBody } from './catalog-markup.js';
import { wizard } from './state.js';
import { saveCatalog, saveMaker } from './storage.js';
import { byId, onEach, showStep } from './view.js';

const cardId = (element) => element.closest('[data-id]').dataset.id;

function pickListed(listed) {
  if (listed.some((m) => m.id === wizard.pickedMaterialId)) return;
  wizard.pickedMaterialId = listed.length ? listed[0].id : null;
}

function markPicked() {
  for (const card of byId('modalBody').querySelectorAll('label.mat-card')) {
    card.classList.toggle('checked', card.dataset.id === wizard.pickedMaterialId);
  }
}

function deleteMaterial(id) {
  const list = writableGroupList(wizard.currentGroup);
  const at = list.findIndex((m) => m?.id === id);
  if (at >= 0) list.splice(at, 1);
  saveCatalog(wizard.catalog);
}

function bindCards(render, updateNav) {
  onEach('input[name="matPick"]', 'change', (radio) => {
    wizard.pickedMaterialId = radio.value;
    markPicked();
    updateNav();
  });
  onEach('.edit', 'click', (button) => {
    wizard.editingMaterialId = cardId(button);
    wizard.step = 'form';
    render();
  });
  onEach('.del', 'click', (button) => {
    wizard.confirmDeleteId = cardId(button);
    render();
  });
  onEach('.del-yes', 'click', (button) => {
    deleteMaterial(cardId(button));
    wizard.confirmDeleteId = null;
    render();
  });
  onEach('.del-no', 'click', () => {
    wizard.confirmDeleteId = null;
    render();
  });
}

function bindRestore(render) {
  onEach('input[name="makerPick"]', 'change', (radio) => {
    wizard.currentMaker = radio.value;
    saveMaker(radio.value);
    wizard.confirmDeleteId = null;
    wizard.confirmRestore = false;
    render();
  });
  const answer = (restore) => () => {
    if (restore) {
      wizard.catalog = core.restoreFactoryGroup(wizard.catalog, wizard.currentGroup, wizard.currentMaker);
      saveCatalog(wizard.catalog);
    }
    wizard.confirmRestore = false;
    render();
  };
  onEach('#restoreFactory', 'click', () => {
    wizard.confirmRestore = true;
    render();
  });
  onEach('#restoreYes', 'click', answer(true));
  onEach('#restoreNo', 'click', answer(false));
}

export function renderCatalogStep(render, updateNav) {
  const group = wizard.currentGroup;
  const listed = listedMaterials(group, wizard.currentMaker);
  pickListed(listed);
  showStep({
    title: groupLabel(group),
    back: true,
    body: catalogBody(group, wizard.currentMaker, listed),
    foot: '<span class="status"></span>',
  });
  onEach('#addNewCard', 'click', () => {
    wizard.editingMaterialId = null;
    wizard.step = 'form';
    render();
  });
  bindCards(render, updateNav);
  bindRestore(render);
}
