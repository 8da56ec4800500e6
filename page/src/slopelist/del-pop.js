// The question bubble over the delete tool: which ticked slopes go, "Отмена" or "Удалить".
import { core } from '../base/core.js';
import { layout } from '../state/layout.js';
import { byId } from '../base/dom.js';
import { checkedSkaty } from '../state/slopes.js';
import { deleteAndRefresh } from './delete.js';
import { listState } from './list-state.js';

const ARROW_MIN_PX = 8;

const tickedAscending = () => [...checkedSkaty].sort((a, b) => a - b);

export function renderDelPop() {
  const ids = tickedAscending();
  if (listState.delPopOpen && (ids.length === 0 || layout.appMode === 'layout')) listState.delPopOpen = false;
  const pop = byId('delPop');
  const tool = byId('btnToolDel');
  pop.classList.toggle('open', listState.delPopOpen);
  tool.classList.toggle('active', listState.delPopOpen);
  if (!listState.delPopOpen) return;
  byId('delPopWhat').textContent = core.delPopLine(ids);
  const row = byId('skatTools').getBoundingClientRect();
  const box = tool.getBoundingClientRect();
  const arrow = Math.max(ARROW_MIN_PX, row.right - (box.left + box.width / 2) - 7);
  pop.style.setProperty('--arrow-r', `${arrow}px`);
}

export function openDelPop() {
  if (checkedSkaty.size === 0) return;
  listState.delPopOpen = true;
  renderDelPop();
  byId('delPopNo').focus();
}

export function closeDelPop() {
  if (!listState.delPopOpen) return;
  listState.delPopOpen = false;
  renderDelPop();
}

export function installDelPop() {
  byId('delPopYes').addEventListener('click', (event) => {
    event.stopPropagation();
    closeDelPop();
    deleteAndRefresh([...checkedSkaty]);
  });
  byId('delPopNo').addEventListener('click', (event) => {
    event.stopPropagation();
    closeDelPop();
  });
  document.addEventListener('mousedown', (event) => {
    if (!listState.delPopOpen) return;
    if (byId('delPop').contains(event.target) || byId('btnToolDel').contains(event.target)) return;
    closeDelPop();
  }, true);
  window.addEventListener('keydown', (event) => {
    if (!listState.delPopOpen || event.key !== 'Escape') return;
    event.preventDefault();
    event.stopImmediatePropagation();
    closeDelPop();
  }, true);
}
