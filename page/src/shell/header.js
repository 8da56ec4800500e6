// The header's two set boxes and the mode switch. The layout screen sits above the shell,
// so the mode switch reaches it through `refresh`.
import { layout } from '../state/layout.js';
import { refresh } from '../base/refresh.js';
import { setAt, sets } from '../project/sets.js';
import { callGlobal } from '../base/seams.js';
import { byId } from '../base/dom.js';
import { switchSet } from './switch-set.js';

// The set on screen and the material of each set.
const shownSets = () => ({
  active: sets.activeSet,
  materials: [0, 1].map((i) => (i === sets.activeSet ? layout.layoutMaterial : setAt(i).material)),
});

const shownMode = () => ({
  appMode: layout.appMode,
  hasMaterial: layout.layoutMaterial !== null,
  hasComputed: layout.computedSkaty.size > 0,
});

const shownName = (material) => (material ? material.name || 'без названия' : 'материал не выбран');

function renderSetBoxes(sets) {
  for (const index of [0, 1]) {
    const material = sets.materials[index];
    const name = shownName(material);
    const isActive = index === sets.active;
    const button = byId(`btnMat${index}`);
    byId(`btnMatName${index}`).textContent = name;
    button.classList.toggle('empty', !material);
    button.title = `Набор ${index + 1} — ${material ? `материал: ${name}. ` : 'материал не выбран. '}`
      + (isActive ? 'Нажмите, чтобы выбрать материал' : 'Нажмите, чтобы перейти к этому набору и выбрать материал');
    const box = document.querySelector(`.mat-set[data-set="${index}"]`);
    box.classList.toggle('on', isActive);
    box.querySelector('input').checked = isActive;
  }
  byId('setTag').textContent = `· Набор ${sets.active + 1}`;
}

function layoutTabTitle(mode) {
  if (mode.appMode === 'layout') return 'Раскладка материала по скатам';
  if (!mode.hasMaterial) return 'Сначала выберите материал';
  if (mode.hasComputed) return 'Открыть сделанные раскладки без пересчёта';
  return 'Нет рассчитанных скатов — рассчитайте раскладку в правой панели';
}

const canOpenLayout = (mode) => mode.hasMaterial && mode.hasComputed;

function renderModeSwitch(mode) {
  const inLayout = mode.appMode === 'layout';
  const layoutTab = byId('tabLayout');
  byId('tabSkaty').classList.toggle('active', !inLayout);
  layoutTab.classList.toggle('active', inLayout);
  const muted = !inLayout && !canOpenLayout(mode);
  layoutTab.classList.toggle('muted', muted);
  if (muted) layoutTab.setAttribute('aria-disabled', 'true');
  else layoutTab.removeAttribute('aria-disabled');
  layoutTab.title = layoutTabTitle(mode);
}

export const updateMaterialButton = () => renderSetBoxes(shownSets());

export function updateModeSwitch() {
  updateMaterialButton();
  renderModeSwitch(shownMode());
}

function chooseSet(index) {
  return index === sets.activeSet || switchSet(index) === true;
}

export function installHeader() {
  for (const radio of document.querySelectorAll('input[name="matset"]')) {
    radio.addEventListener('change', () => {
      if (!chooseSet(Number(radio.value))) updateMaterialButton();
    });
  }
  for (const button of document.querySelectorAll('.material-btn')) {
    button.addEventListener('click', () => {
      if (chooseSet(Number(button.dataset.set))) callGlobal('openMaterialWizard');
    });
  }
  byId('tabSkaty').addEventListener('click', () => {
    if (byId('tabLayout').classList.contains('active')) refresh.exitLayoutMode();
  });
  byId('tabLayout').addEventListener('click', (event) => {
    const tab = event.currentTarget;
    if (!tab.classList.contains('active') && !tab.classList.contains('muted')) refresh.openLayoutView();
  });
}
