// The print window "Печать и PDF": the page list with ticks, the preview of one page on its
// paper, printing the ticked pages in one job and saving them as pictures.
import { leaveEditorDrawingIfEditor } from '../editor/commands.js';
import { layout } from '../state/layout.js';
import { desktop, escapeHtmlMain as esc } from '../project/desktop.js';
import { orderTitle } from '../project/meta.js';
import { openRequisites } from '../files/requisites.js';
import { setRefreshHooks } from '../base/refresh.js';
import { byId, closeOverlay, isOpen, openOverlay } from '../base/dom.js';
import { setEscCloser } from '../shell/keys.js';
import { registerCommand } from '../shell/menu.js';
import { prBuildItems, prPageSections, prPlan } from './pages.js';
import { paperSize, prPaper } from './paper.js';
import { printJobEnded, printPages } from '../base/print-job.js';
import { errorText, showIoStatus, showWindowStatus } from '../base/status.js';
import { picturesSaving, savePictures } from './save-pictures.js';

const pr = { items: [], active: 0 };

const isPrintOpen = () => isOpen('prBackdrop');
const setPrStatus = (text, isError) => showWindowStatus('prStatus', text, isError);
const enabledIndices = () => pr.items.flatMap((item, i) => (item.enabled ? [i] : []));

// The list drawn anew keeps the focus on the tick that had it, so a click or Space on a
// tick leaves it ready for the next key.
function renderPrList(plan) {
  const list = byId('prList');
  const focused = list.contains(document.activeElement) ? document.activeElement.dataset.i : undefined;
  list.innerHTML = pr.items.map((item, i) => {
    const classes = ['pr-row', item.key === 'spec' && 'spec-row', !item.enabled && 'off', i === pr.active && 'active'];
    const box = `<input type="checkbox" data-i="${i}"${item.checked ? ' checked' : ''}${item.enabled ? '' : ' disabled'}>`;
    const note = item.note ? `<span class="note">${esc(item.note)}</span>` : '';
    return `<div class="${classes.filter(Boolean).join(' ')}" data-i="${i}">${box}<span class="nm">${esc(item.title)}</span>${note}</div>`;
  }).join('');
  if (focused !== undefined) list.querySelector(`input[data-i="${focused}"]`)?.focus();
  const count = plan.total;
  byId('prCount').textContent = count ? `Отмечено страниц: ${count}` : 'Не отмечено ни одной страницы';
  byId('prPrint').disabled = count === 0;
  byId('prImages').disabled = count === 0 || picturesSaving();
}

const SHEET_GAP = 14; // px on screen between the sheets of a page that takes several

// The page's sheets side by side, each on its paper, scaled to fit the view.
export function prFit() {
  const view = byId('prView');
  const fits = [...view.querySelectorAll('.pr-fit')];
  if (!fits.length) return;
  const { w, h } = paperSize(fits[0].firstElementChild.classList.contains('pr-land'));
  const gaps = (fits.length - 1) * SHEET_GAP;
  const k = Math.max(0.1, Math.min((view.clientWidth - 28 - gaps) / (w * fits.length), (view.clientHeight - 28) / h));
  const left = (view.clientWidth - w * k * fits.length - gaps) / 2;
  fits.forEach((fit, i) => {
    fit.firstElementChild.style.transform = `scale(${k})`;
    Object.assign(fit.style, {
      width: `${w * k}px`,
      height: `${h * k}px`,
      left: `${left + i * (w * k + SHEET_GAP)}px`,
      top: `${(view.clientHeight - h * k) / 2}px`,
    });
  });
}

function renderPrPreview(plan) {
  const enabled = enabledIndices();
  const item = pr.items[pr.active];
  const shown = item !== undefined && item.enabled;
  byId('prPrev').disabled = !shown || enabled[0] === pr.active;
  byId('prNext').disabled = !shown || enabled.at(-1) === pr.active;
  const view = byId('prView');
  const label = byId('prLabel');
  if (!shown) {
    view.innerHTML = '';
    label.innerHTML = '';
    return;
  }
  const info = plan.pages.find((page) => page.item === item)?.caption ?? '';
  label.innerHTML = esc(item.title) + (info
    ? ` · ${esc(info.toLowerCase())}`
    : ' <span class="skip">— не отмечена, печататься не будет</span>');
  view.innerHTML = prPageSections(item, info).map((html) => `<div class="pr-fit">${prPaper(html)}</div>`).join('');
  prFit();
}

// Pages that cannot be measured cannot be printed either: the window says why and offers
// nothing to print.
function redraw() {
  let plan;
  try {
    plan = prPlan(pr.items);
  } catch (error) {
    setPrStatus(`Не удалось подготовить страницы к печати: ${errorText(error)}`, true);
    byId('prPrint').disabled = true;
    byId('prImages').disabled = true;
    return;
  }
  renderPrList(plan);
  renderPrPreview(plan);
}

export function openPrint(onlySkatId) {
  leaveEditorDrawingIfEditor();
  pr.items = prBuildItems(onlySkatId);
  const first = pr.items.findIndex((item) => item.enabled && item.checked);
  pr.active = Math.max(0, first);
  byId('prOrder').textContent = orderTitle();
  setPrStatus('');
  openOverlay('prBackdrop');
  redraw();
}

export function closePrint() {
  closeOverlay('prBackdrop');
  byId('prView').innerHTML = '';
}

export function prStep(d) {
  const enabled = enabledIndices();
  const at = enabled.indexOf(pr.active);
  const next = enabled[at + d];
  if (at < 0 || next === undefined) return;
  pr.active = next;
  redraw();
}

export function printLayout() {
  if (layout.appMode === 'layout' && layout.layoutSkatId !== null) openPrint(layout.layoutSkatId);
}

function printChecked() {
  const { pages } = prPlan(pr.items);
  if (!pages.length) return;
  printPages(pages.flatMap((page) => prPageSections(page.item, page.caption)).join(''), setPrStatus);
}

// The host tells how each job ended; without its word a job would end in silence.
function listenForPrintEnds() {
  desktop().event.listen('print-finished', ({ payload }) => printJobEnded(payload))
    .catch((error) => showIoStatus(`Не удастся сообщить, чем закончится печать: ${errorText(error)}`, true));
}

function onListClick(event) {
  const row = event.target.closest('.pr-row');
  if (!row) return;
  const item = pr.items[Number(row.dataset.i)];
  if (!item.enabled) return;
  if (event.target.matches('input[type="checkbox"]')) item.checked = event.target.checked;
  pr.active = Number(row.dataset.i);
  redraw();
}

function tickAll(checked) {
  for (const item of pr.items) item.checked = checked && item.enabled;
  redraw();
}

export function installPrint() {
  byId('prList').addEventListener('click', onListClick);
  byId('prAll').addEventListener('click', () => tickAll(true));
  byId('prNone').addEventListener('click', () => tickAll(false));
  byId('prPrev').addEventListener('click', () => prStep(-1));
  byId('prNext').addEventListener('click', () => prStep(1));
  byId('prClose').addEventListener('click', closePrint);
  byId('prPrint').addEventListener('click', printChecked);
  // New requisites may make the bill of materials longer by a sheet: the count is taken again.
  byId('prReq').addEventListener('click', () => openRequisites(() => {
    byId('prOrder').textContent = orderTitle();
    redraw();
  }));
  byId('prImages').addEventListener('click', () => savePictures(
    prPlan(pr.items).pages,
    { show: setPrStatus, plain: () => { byId('prStatus').className = 'status'; } },
    () => { if (isPrintOpen()) renderPrList(prPlan(pr.items)); },
  ));
  byId('btnPrintLayout').addEventListener('click', printLayout);
  byId('btnResPrint').addEventListener('click', () => openPrint());
  window.addEventListener('resize', () => { if (isPrintOpen()) prFit(); });
  setEscCloser('prBackdrop', closePrint);
  setRefreshHooks({ printStep: prStep });
  registerCommand('print', () => openPrint());
  listenForPrintEnds();
}
