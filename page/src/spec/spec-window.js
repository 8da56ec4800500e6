// The bill-of-materials window: the page of the set on screen on a sheet of A4, computed afresh
// every time it is shown.
import { core } from '../base/core.js';
import { leaveEditorDrawingIfEditor } from '../editor/commands.js';
import { printPages } from '../base/print-job.js';
import { fmtDate, orderTitle, projectMeta, todayISO } from '../project/meta.js';
import { openRequisites } from '../files/requisites.js';
import { byId, closeOverlay, openOverlay } from '../base/dom.js';
import { showWindowStatus } from '../base/status.js';
import { registerCommand } from '../shell/menu.js';
import { currentSet } from './current-set.js';
import { buildSpecHTML } from './spec-html.js';

export function specView() {
  const set = currentSet();
  return {
    spec: set.material ? core.buildSpecData(set) : null, // without a material there is no bill
    material: set.material,
    groupKey: set.groupKey,
    meta: { ...projectMeta, title: orderTitle(), today: fmtDate(todayISO()) },
  };
}

export const specHTML = (pageInfo) => buildSpecHTML(specView(), pageInfo);
export const specPageHTML = () => `<section class="pg pg-port">${specHTML()}</section>`;

export function renderSpec() {
  byId('specPaper').innerHTML = specHTML();
}

// The window's status line tells how its print job ended.
const setSpecStatus = (text, isError) => showWindowStatus('specStatus', text, isError);

export function openSpec() {
  leaveEditorDrawingIfEditor();
  renderSpec();
  setSpecStatus('');
  openOverlay('specBackdrop');
  // A fresh bill is read from its head, not from where the last one was left.
  byId('specBackdrop').querySelector('.spec-scroll').scrollTop = 0;
}

export const closeSpec = () => closeOverlay('specBackdrop');

export function installSpec() {
  byId('specClose').addEventListener('click', closeSpec);
  byId('specReq').addEventListener('click', () => openRequisites(renderSpec));
  byId('specPrint').addEventListener('click', () => printPages(specPageHTML(), setSpecStatus));
  byId('btnResSpec').addEventListener('click', openSpec);
  registerCommand('spec', openSpec);
}
