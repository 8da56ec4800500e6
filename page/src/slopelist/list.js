// The slope list: the calculation buttons' states and one card per slope. It is drawn again
// as part of "the project changed" (`editor/changed.js`), which imports it: the list's own
// clicks reach that through `refresh.projectChanged`.
import { slopeColor } from '../canvas/palette.js';
import { editor } from '../state/editor.js';
import { fitViewToSkat } from '../canvas/view.js';
import { refresh } from '../base/refresh.js';
import { selectLayoutSkat } from '../layoutview/session.js';
import { checkedSkaty, findSkat, slopes } from '../state/slopes.js';
import { isComputed, layout } from '../state/layout.js';
import { byId } from '../base/dom.js';
import { updateModeSwitch } from '../shell/header.js';
import { deleteAndRefresh } from './delete.js';
import { listState } from './list-state.js';
import { pictureFiller } from './thumbnail.js';
import { updateSkatTools } from './tool-state.js';

const inLayout = () => layout.appMode === 'layout';

function element(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function updateCalcButtons() {
  const hasMaterial = layout.layoutMaterial !== null;
  const pending = slopes.polygons.filter((p) => !isComputed(p.id)).length;
  byId('btnLayoutAll').disabled = slopes.polygons.length === 0 || !hasMaterial;
  byId('btnLayoutChecked').disabled = !hasMaterial || checkedSkaty.size === 0;
  byId('btnLayoutNew').disabled = !hasMaterial || pending === 0;
  byId('btnLayoutNew').textContent = pending > 0 ? `Нерассчитанные (${pending})` : 'Нерассчитанные';
}

function hint(list, lines) {
  const box = element('div', 'empty-hint');
  for (const line of lines) box.append(element('div', '', line));
  list.append(box);
}

function thumbnail(skat, pictures) {
  const box = element('div', 'thumb');
  pictures.fill(box, skat, slopeColor(skat));
  return box;
}

function title(skat) {
  const row = element('div', 'item-title');
  const swatch = element('span', 'swatch');
  swatch.style.background = slopeColor(skat);
  row.append(swatch, element('span', 'item-name', `Скат №${skat.id}`));
  return row;
}

function questionCard(card, skat) {
  const row = element('div', 'card-question');
  const yes = element('button', 'cq-yes', 'Да');
  const no = element('button', 'cq-no', 'Отмена');
  yes.type = 'button';
  no.type = 'button';
  yes.addEventListener('click', (event) => {
    event.stopPropagation();
    deleteAndRefresh([skat.id]);
  });
  no.addEventListener('click', (event) => {
    event.stopPropagation();
    listState.confirmDeleteId = null;
    refresh.projectChanged();
  });
  row.append(element('span', 'cq-text', 'Удалить безвозвратно?'), yes, no);
  card.append(row);
}

function layoutCard(card, skat, pictures) {
  const del = element('button', 'card-del', '✕');
  del.type = 'button';
  del.title = 'Удалить скат';
  del.addEventListener('click', (event) => {
    event.stopPropagation();
    listState.confirmDeleteId = skat.id;
    refresh.projectChanged();
  });
  card.append(title(skat), thumbnail(skat, pictures), del);
}

function editorCard(card, skat, pictures) {
  const tick = element('input', 'pickbox');
  tick.type = 'checkbox';
  tick.checked = checkedSkaty.has(skat.id);
  tick.addEventListener('click', (event) => {
    event.stopPropagation();
    if (tick.checked) checkedSkaty.add(skat.id);
    else checkedSkaty.delete(skat.id);
    updateSkatTools();
    updateCalcButtons();
  });
  const body = element('div', 'item-body');
  body.append(title(skat));
  if (!isComputed(skat.id)) {
    card.classList.add('not-computed');
    body.append(element('div', 'pending', 'Не рассчитан'));
  }
  card.append(tick, body, thumbnail(skat, pictures));
}

function onCardClick(id) {
  if (inLayout()) {
    if (layout.layoutSkatId !== id) selectLayoutSkat(id);
    return;
  }
  const deselect = editor.selectedId === id;
  editor.selectedId = deselect ? null : id;
  if (deselect) refresh.projectChanged();
  else refresh.projectChanged(() => fitViewToSkat(findSkat(id)));
}

function card(skat, shownId, pictures) {
  const node = element('div', 'item');
  node.dataset.id = String(skat.id);
  node.classList.toggle('selected', skat.id === shownId);
  if (skat.id === listState.confirmDeleteId) questionCard(node, skat);
  else if (inLayout()) layoutCard(node, skat, pictures);
  else editorCard(node, skat, pictures);
  node.addEventListener('click', () => onCardClick(skat.id));
  return node;
}

export function renderList() {
  updateCalcButtons();
  updateModeSwitch();
  queueMicrotask(updateSkatTools);
  const list = byId('list');
  list.replaceChildren();
  if (slopes.polygons.length === 0) {
    hint(list, ['Список пуст.', 'Нажмите «Новый скат» и кликайте по схеме, чтобы задать вершины.']);
    return;
  }
  const shown = inLayout() ? slopes.polygons.filter((p) => isComputed(p.id)) : slopes.polygons;
  if (shown.length === 0) {
    hint(list, ['Нет рассчитанных скатов.']);
    return;
  }
  const shownId = inLayout() ? layout.layoutSkatId : editor.selectedId;
  const pictures = pictureFiller();
  for (const skat of shown) list.append(card(skat, shownId, pictures));
  pictures.finish();
}
