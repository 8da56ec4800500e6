// The requisites dialog: order number and date, customer, own company and responsible
// person. Names are picked from remembered lists (own drop-downs, since the browser's
// would filter by the text already typed) or typed anew and remembered on OK.
import { byId, closeOverlay, openOverlay } from '../base/dom.js';
import { setEscCloser } from '../shell/keys.js';
import { setRefreshHooks } from '../base/refresh.js';
import { updateProjectLabel } from './files.js';
import { projectMeta, setProjectMeta } from '../project/meta.js';
import { saveToLocalStorage } from '../project/recovery.js';
import { appSettings, cleanList, saveSettings } from '../project/settings.js';

const KINDS = [
  { field: 'reqCustomer', kind: 'customers', label: 'Заказчик', listTip: 'Список заказчиков', title: 'Заказчики' },
  { field: 'reqCompany', kind: 'companies', label: 'Моя компания (поставщик)', listTip: 'Список компаний', title: 'Мои компании' },
  { field: 'reqResponsible', kind: 'responsibles', label: 'Ответственный за расчёт', listTip: 'Список ответственных', title: 'Ответственные' },
];
const META_KEY = { reqCustomer: 'customer', reqCompany: 'company', reqResponsible: 'responsible' };
const DROP_MAX_PX = 220;
const EDGE_PX = 8;

let after = null;
let working = null; // kind -> the list being edited, until OK
// kind -> the list as the dialog found it: names remembered since (another window's, read
// in at the start) are kept beside the dialog's on OK.
let opened = null;
let drop = null; // { field, items, hl } of the open drop-down
let editorKind = null;

const el = (tag, props = {}, children = []) => {
  const node = Object.assign(document.createElement(tag), props);
  node.append(...children);
  return node;
};

function comboRow({ field, kind, label, listTip }) {
  const input = el('input', { id: field, type: 'text', autocomplete: 'off' });
  const arrow = el('button', { type: 'button', className: 'rc-arrow', title: 'Выбрать из списка', textContent: '▼' });
  arrow.addEventListener('mousedown', (event) => {
    event.preventDefault();
    if (drop?.field === field) closeDrop();
    else { input.focus(); openDrop(field, ''); }
  });
  input.addEventListener('input', () => openDrop(field, input.value));
  input.addEventListener('blur', () => { if (drop?.field === field) closeDrop(); });
  const list = el('button', { type: 'button', title: listTip, textContent: '…' });
  list.addEventListener('click', () => toggleListEditor(kind));
  return [el('label', { htmlFor: field, textContent: label }),
    el('div', { className: 'req-pick' }, [el('div', { className: 'req-combo' }, [input, arrow]), list])];
}

function numberRow() {
  const no = el('input', { id: 'reqNo', type: 'number', min: 1, step: 1 });
  const step = (delta) => {
    const current = Number.parseInt(no.value, 10);
    no.value = String(Math.max(1, (Number.isNaN(current) ? 1 : current) + delta));
  };
  const minus = el('button', { id: 'reqNoMinus', type: 'button', title: 'Номер на единицу меньше', textContent: '−' });
  const plus = el('button', { id: 'reqNoPlus', type: 'button', title: 'Номер на единицу больше', textContent: '+' });
  minus.addEventListener('click', () => step(-1));
  plus.addEventListener('click', () => step(1));
  return [el('label', { htmlFor: 'reqNo', textContent: 'Заказ №' }),
    el('div', { className: 'req-no' }, [no, minus, plus, el('span', { textContent: 'от' }),
      el('input', { id: 'reqDate', type: 'date' })])];
}

let bodyBuilt = false;

// The fields are built in the start's work after the first frame, which shows none of them,
// or by the dialog if it opens first.
export function buildRequisites() {
  if (bodyBuilt) return;
  bodyBuilt = true;
  buildBody();
}

function buildBody() {
  const grid = el('div', { className: 'req-grid' }, numberRow());
  for (const kind of KINDS) grid.append(...comboRow(kind));
  const hint = el('p', {
    className: 'req-hint',
    textContent: 'Имя можно выбрать из списка или вписать новое — оно запомнится. '
      + 'Кнопка «…» открывает список, где имена можно исправить или удалить. '
      + 'Номер заказа и дата присваиваются новому проекту автоматически.',
  });
  byId('reqBody').replaceChildren(grid, hint, el('div', { id: 'reqListBox', className: 'req-list', hidden: true }),
    el('div', { id: 'rcDrop', className: 'rc-drop', hidden: true }));
}

const kindOf = (field) => KINDS.find((k) => k.field === field).kind;

function dropItems(field, filter) {
  const items = working[kindOf(field)].map((e) => String(e ?? '').trim()).filter((e) => e !== '');
  const wanted = filter.trim().toLowerCase();
  return wanted ? items.filter((e) => e.toLowerCase().includes(wanted)) : items;
}

function openDrop(field, filter) {
  const items = dropItems(field, filter);
  if (filter.trim() && items.length === 0) {
    closeDrop();
    return;
  }
  drop = { field, items, hl: -1 };
  renderDrop();
}

export function closeDrop() {
  drop = null;
  const box = byId('rcDrop');
  if (box) box.hidden = true;
}

function renderDrop() {
  const box = byId('rcDrop');
  const current = byId(drop.field).value.trim();
  box.replaceChildren();
  if (drop.items.length === 0) {
    box.append(el('div', { className: 'rc-empty', textContent: 'Список пуст — впишите имя в поле, оно запомнится.' }));
  }
  drop.items.forEach((item, i) => {
    const row = el('div', { className: 'rc-item', textContent: item });
    row.classList.toggle('hl', i === drop.hl);
    row.classList.toggle('cur', item === current);
    row.addEventListener('mousedown', (event) => {
      event.preventDefault();
      pick(item);
    });
    box.append(row);
  });
  box.hidden = false;
  placeDrop(box);
  box.querySelector('.hl')?.scrollIntoView({ block: 'nearest' });
}

function placeDrop(box) {
  const combo = byId(drop.field).parentElement.getBoundingClientRect();
  box.style.left = `${combo.left}px`;
  box.style.width = `${combo.width}px`;
  const height = Math.min(box.scrollHeight, DROP_MAX_PX);
  const below = window.innerHeight - combo.bottom >= height + EDGE_PX;
  box.style.top = `${below ? combo.bottom + 2 : Math.max(EDGE_PX, combo.top - 2 - height)}px`;
}

function pick(item) {
  byId(drop.field).value = item;
  closeDrop();
}

function renderListEditor() {
  const box = byId('reqListBox');
  if (!editorKind) {
    box.hidden = true;
    return;
  }
  const { kind, title } = KINDS.find((k) => k.kind === editorKind);
  const list = working[kind];
  const rows = list.map((entry, i) => {
    const input = el('input', { type: 'text', value: String(entry ?? '') });
    input.addEventListener('input', () => { list[i] = input.value; });
    const remove = el('button', { type: 'button', title: 'Удалить из списка', textContent: '✕' });
    remove.addEventListener('click', () => {
      list.splice(i, 1);
      renderListEditor();
    });
    return el('div', { className: 'req-list-row' }, [input, remove]);
  });
  const done = el('button', { type: 'button', className: 'req-list-done', textContent: 'Готово' });
  done.addEventListener('click', () => toggleListEditor(editorKind));
  const empty = 'Список пуст. Впишите имя в поле выше — оно попадёт в список после «ОК».';
  box.replaceChildren(el('div', { className: 'req-list-title', textContent: title }),
    ...(rows.length ? rows : [el('div', { className: 'req-list-empty', textContent: empty })]), done);
  box.hidden = false;
}

function toggleListEditor(kind) {
  editorKind = editorKind === kind ? null : kind;
  renderListEditor();
}

function setStatus(text) {
  const status = byId('reqStatus');
  status.textContent = text;
  status.classList.toggle('error', text !== '');
}

export function openRequisites(action) {
  buildRequisites();
  after = action ?? null;
  opened = Object.fromEntries(KINDS.map(({ kind }) => [kind, [...appSettings[kind]]]));
  working = Object.fromEntries(KINDS.map(({ kind }) => [kind, [...appSettings[kind]]]));
  closeDrop();
  byId('reqNo').value = String(projectMeta.orderNo);
  byId('reqDate').value = projectMeta.orderDate;
  for (const { field } of KINDS) byId(field).value = projectMeta[META_KEY[field]];
  editorKind = null;
  renderListEditor();
  setStatus('');
  byId('reqNo').classList.remove('bad');
  byId('reqDate').classList.remove('bad');
  openOverlay('reqBackdrop');
  byId('reqCustomer').focus();
}

export function closeRequisites() {
  closeDrop();
  closeOverlay('reqBackdrop');
  working = null;
  opened = null;
  after = null;
}

const ISO_DATE = /^\d{4}-\d{2}-\d{2}$/;

export function requisitesOk() {
  const no = Number.parseInt(byId('reqNo').value, 10);
  const date = byId('reqDate').value;
  const badNo = !(Number.isInteger(no) && no >= 1);
  const badDate = !ISO_DATE.test(date);
  byId('reqNo').classList.toggle('bad', badNo);
  byId('reqDate').classList.toggle('bad', badDate);
  if (badNo || badDate) {
    setStatus(badNo ? 'Номер заказа — целое число от 1.' : 'Укажите дату заказа.');
    return;
  }
  const names = Object.fromEntries(KINDS.map(({ field }) => [META_KEY[field], byId(field).value.trim()]));
  setProjectMeta({ orderNo: no, orderDate: date, customer: names.customer, company: names.company, responsible: names.responsible });
  for (const { field, kind } of KINDS) {
    const name = names[META_KEY[field]];
    if (name && !working[kind].includes(name)) working[kind].push(name);
    const arrived = appSettings[kind].filter((entry) => !opened[kind].includes(entry));
    appSettings[kind] = cleanList([...working[kind], ...arrived]);
  }
  appSettings.lastCompany = names.company;
  appSettings.lastResponsible = names.responsible;
  saveSettings();
  const action = after;
  saveToLocalStorage();
  updateProjectLabel();
  closeRequisites();
  action?.();
}

// Keys of an open drop-down; true when the key was used.
export function rcKey(event) {
  const field = event.target?.closest?.('.req-combo')?.querySelector('input')?.id;
  if (!field) return false;
  const open = drop?.field === field;
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    if (!open) openDrop(field, '');
    else if (drop.items.length > 0) {
      const last = drop.items.length - 1;
      drop.hl = drop.hl < 0 ? 0 : Math.max(0, Math.min(last, drop.hl + (event.key === 'ArrowDown' ? 1 : -1)));
      renderDrop();
    }
    return true;
  }
  if (!open) return false;
  if (event.key === 'Enter') {
    if (drop.hl < 0) return false;
    pick(drop.items[drop.hl]);
    return true;
  }
  if (event.key === 'Escape') {
    closeDrop();
    return true;
  }
  if (event.key === 'Tab') closeDrop();
  return false;
}

export function installRequisites() {
  byId('reqOk').addEventListener('click', requisitesOk);
  byId('reqCancel').addEventListener('click', closeRequisites);
  byId('reqClose').addEventListener('click', closeRequisites);
  setEscCloser('reqBackdrop', closeRequisites);
  // The shell's key handler asks these first: a drop-down's Esc closes only the drop-down,
  // and Enter in a field confirms.
  setRefreshHooks({ requisitesKey: rcKey, requisitesOk });
}
