// The sheet panel's readouts, captions, tooltips, greying and visible boxes, brought up to
// date with the slope on screen after every change.
import { core } from '../base/core.js';
import { redoStack, undoStack } from '../layout/history.js';
import * as params from '../layout/params.js';
import { layout, skatState } from '../state/layout.js';
import { byId } from '../base/dom.js';

const EPS = 1e-9;

export const show = (id, on) => { byId(id).style.display = on ? 'block' : 'none'; };
const grey = (id, off) => byId(id).classList.toggle('is-off', off);
const metres = (value) => `${value.toFixed(3)} м`;

const EDGE_TIPS = {
  spTopUp: ['Верхний край выше — удлинить (шаг смещения)', 'Правый конец панели вправо — удлинить (шаг смещения)'],
  spTopDown: ['Верхний край ниже — укоротить (шаг смещения)', 'Правый конец панели влево — укоротить (шаг смещения)'],
  spBotDown: ['Нижний край ниже — удлинить (шаг смещения; у металлочерепицы — на волну)', 'Левый конец панели влево — удлинить (шаг смещения)'],
  spBotUp: ['Нижний край выше — укоротить (шаг смещения; у металлочерепицы — на волну)', 'Левый конец панели вправо — укоротить (шаг смещения)'],
};

const STAGGER_CAPTIONS = {
  upright: ['Первая колонна: нижний ярус ↓', 'Первая колонна: верхний ярус ↑'],
  lying: ['Первый ряд: стыки без сдвига', 'Первый ряд: стыки сдвинуты →'],
};

function anyPickSplits() {
  const m = layout.layoutMaterial;
  if (!m || layout.selectedSheets.size === 0) return false;
  const lmin = m.lmin ?? 0;
  const overlap = m.overlap ?? 0;
  return layout.layoutSheets.some((sheet) => layout.selectedSheets.has(sheet.id) && core.canSplit(sheet, lmin, overlap));
}

function updatePickKeys() {
  const n = layout.selectedSheets.size;
  byId('sheetPanelCount').textContent = n === 0 ? 'Ничего не выделено' : `Выделено листов: ${n}`;
  for (const id of ['spTopUp', 'spTopDown', 'spBotUp', 'spBotDown', 'spDelete']) grey(id, n === 0);
  grey('spSelArcLeft', undoStack.length === 0);
  grey('spSelArcRight', redoStack.length === 0);
  grey('spAdd', !anyPickSplits());
}

function updateRowHeight() {
  const h = params.activeRowHeight();
  byId('spRowVal').textContent = h === 0 ? '' : metres(h);
  if (!layout.layoutMaterial) return;
  if (params.activeWave() > 0) {
    const s = params.rowStep();
    grey('spRowMinus', h - s < params.rowHeightMin() - EPS);
    grey('spRowPlus', h + s > params.rowHeightMax() + EPS);
    return;
  }
  const { lo, hi } = params.rowHeightLimits();
  grey('spRowMinus', h <= lo + EPS);
  grey('spRowPlus', h >= hi - EPS);
}

function updateEave() {
  const eave = params.activeEave();
  byId('spEaveVal').textContent = params.isEaveCustom() ? metres(eave) : `${metres(eave)} (по умолч.)`;
  grey('spEaveMinus', eave <= EPS);
  grey('spEavePlus', eave >= params.eaveMax() - EPS);
}

function updateOrientation(siding, lying) {
  show('spEaveBox', !siding);
  show('spOrientBox', siding);
  if (siding) {
    byId('spOrientH').classList.toggle('active', lying);
    byId('spOrientV').classList.toggle('active', !lying);
  }
  byId('spRowLabel').textContent = lying ? 'Длина панелей' : 'Высоты рядов';
}

function updateStagger(lying) {
  const g = params.activeStagger();
  show('spStaggerBox', g > 0);
  if (!(g > 0)) return;
  byId('spStaggerVal').textContent = metres(g);
  const tier = skatState(layout.layoutSkatId).staggerTier === 1 ? 1 : 0;
  byId('spStaggerBtn').textContent = STAGGER_CAPTIONS[lying ? 'lying' : 'upright'][tier];
}

function updateEdgePad(lying) {
  byId('spPad2').classList.toggle('horiz', lying);
  for (const [id, tips] of Object.entries(EDGE_TIPS)) byId(id).title = tips[lying ? 1 : 0];
}

function updateDirection(siding, lying) {
  byId('spDirLabelA').textContent = lying ? 'снизу вверх' : 'слева направо';
  byId('spDirIcoA').textContent = lying ? '↑' : '→';
  byId('spDirLabelB').textContent = lying ? 'сверху вниз' : 'справа налево';
  byId('spDirIcoB').textContent = lying ? '↓' : '←';
  byId('spStaggerLabel').textContent = siding ? 'Разбежка стыков' : 'Разбежка листов';
  const first = ['left_to_right', 'bottom_to_top'].includes(params.activeDirection());
  byId('spDirLTR').classList.toggle('active', first);
  byId('spDirRTL').classList.toggle('active', !first);
}

export function updateSheetPanel() {
  const inLayout = layout.appMode === 'layout';
  show('sheetPanel', inLayout);
  if (!inLayout) return;
  const siding = layout.layoutGroupKey === 'siding';
  const lying = params.activeOrient() === 'h';
  updatePickKeys();
  updateRowHeight();
  updateEave();
  updateOrientation(siding, lying);
  updateStagger(lying);
  updateEdgePad(lying);
  updateDirection(siding, lying);
}
