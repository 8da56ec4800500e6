// The dimensions dialog: every keystroke rebuilds the figure and shows it as a ghost on
// the canvas; OK adds equal slopes to the list, or an opening to the openings session.
import { core } from '../base/core.js';
import { leaveEditorDrawing } from '../editor/commands.js';
import { sessionNextLetter } from '../editor/hole-session.js';
import { closeVertexMovePanel } from '../editor/move-panel.js';
import { findSkat, slopes } from '../state/slopes.js';
import { byId, closeOverlay, openOverlay } from '../base/dom.js';
import { showIoStatus } from '../base/status.js';
import { editorChanged, projectChanged } from '../editor/changed.js';
import { PALETTE } from '../canvas/palette.js';
import { clearContour, editor, isEditorScreen, MAX_POLYGONS } from '../state/editor.js';
import { showToast } from '../base/toast.js';
import { draw, fitViewToSkat, frameView, view } from '../canvas/view.js';
import { buildDialogFrame, fieldsHtml, modesHtml } from './dialog-markup.js';
import { recallHoleInputs, recallSlopeInputs, rememberHoleInputs, rememberSlopeInputs } from './memory.js';
import { setTplState, tplCur } from '../state/templates.js';
import { HOLE_TEMPLATES_BY_ID, TEMPLATES_BY_ID } from './tables.js';
import {
  addedMessage, holeTitle, limitMessage, okCaption, optWord, placeholderText, readFields, readQuantity, slopeTitle,
} from './tpl-text.js';

let tplSavedView = null;

const currentMode = () => tplCur.tpl.modes.find((m) => m.id === tplCur.mode);
const typedKeys = () => currentMode().inputs.map((input) => input.replace(/\?$/, ''));
const isHole = () => tplCur?.kind === 'hole';
const sideIndex = (key) => (/^a\d+$/.test(key ?? '') ? Number(key.slice(1)) - 1 : -1);

export function tplSchemeFor(key) {
  const hi = key && key !== 'S' ? key : null;
  return core.tplSchemeSvg(tplCur.tpl.id, typedKeys(), hi, isHole() ? tplCur.letter : null);
}

export function fitViewToPoints(pts) {
  const stage = byId('stage').getBoundingClientRect();
  const dialog = byId('tplDialog').getBoundingClientRect();
  const covered = Math.max(0, stage.right - dialog.left + 20);
  const usable = stage.width - covered;
  frameView(pts, usable > 260 ? usable : undefined);
}

function placeDialog() {
  const stage = byId('stage').getBoundingClientRect();
  const dialog = byId('tplDialog');
  const width = dialog.offsetWidth;
  dialog.style.left = `${width ? Math.max(12, stage.right - width - 16) : 560}px`;
  dialog.style.top = `${stage.top + 64}px`;
}

function keepDialogOnScreen() {
  const stage = byId('stage').getBoundingClientRect();
  const dialog = byId('tplDialog');
  dialog.style.top = `${Math.max(12, Math.min(stage.top + 64, window.innerHeight - dialog.offsetHeight - 12))}px`;
}

function focusFirstField(select) {
  const field = byId('tdFields').querySelector('input:not([readonly])');
  if (!field) return;
  field.focus();
  if (select) field.select();
}

function openDialog(cur, flags) {
  setTplState({ tplCur: cur, tplDialogOpen: true, tplGhost: null, tplGhostHi: -1, tplGhostBad: false, ...flags });
  byId('tdQty').value = '1';
  openOverlay('tplBackdrop');
  placeDialog();
  renderTplDialog();
  keepDialogOnScreen();
}

export function openTemplateDialog(id) {
  if (!isEditorScreen()) return;
  const tpl = TEMPLATES_BY_ID.get(id);
  if (!tpl) return;
  leaveEditorDrawing();
  if (slopes.polygons.length >= MAX_POLYGONS) {
    projectChanged();
    showIoStatus(limitMessage(), true);
    return;
  }
  const { mode, raw } = recallSlopeInputs(tpl);
  tplSavedView = { scale: view.scale, originX: view.originX, originY: view.originY };
  openDialog({ tpl, mode, raw, built: null, qty: 1, focusKey: null }, { tplHoleMode: false });
  projectChanged();
  focusFirstField(true);
}

export function openHoleTemplateDialog(id) {
  if (!isEditorScreen() || editor.drawingHoleFor === null || !editor.holeSession) return;
  const skat = findSkat(editor.drawingHoleFor);
  const tpl = HOLE_TEMPLATES_BY_ID.get(id);
  if (!skat || !tpl) return;
  closeVertexMovePanel();
  editor.lengthInput = null;
  clearContour();
  const letter = sessionNextLetter();
  if (!letter) {
    showToast(core.sessionLetterRefusal(editor.holeSession.removed));
    editorChanged();
    return;
  }
  const { mode, raw } = recallHoleInputs(skat, tpl);
  tplSavedView = null;
  openDialog(
    { tpl, mode, raw, built: null, qty: 1, focusKey: null, kind: 'hole', skatId: skat.id, ring: null, letter },
    { tplHoleMode: true },
  );
  editorChanged(() => {
    fitViewToPoints(skat.points);
    draw();
  });
  focusFirstField(true);
}

export function renderTplDialog() {
  const cur = tplCur;
  byId('tdTitle').textContent = isHole()
    ? holeTitle(core.holeNumber(cur.letter), cur.letter, cur.skatId)
    : `Новый скат №${slopes.nextId}`;
  byId('tdSub').textContent = `· ${cur.tpl.name}`;
  cur.focusKey = null;
  byId('tdScheme').innerHTML = tplSchemeFor(null);
  byId('tplDialog').querySelector('.td-qty').hidden = isHole();
  const modes = byId('tdModes');
  modes.innerHTML = modesHtml(cur);
  modes.hidden = cur.tpl.modes.length < 2;
  byId('tdFields').innerHTML = fieldsHtml(cur);
  const hint = currentMode().hint ?? '';
  byId('tdHint').textContent = isHole() ? hint.replaceAll('{L}', cur.letter) : hint;
  byId('tdQty').max = String(MAX_POLYGONS - slopes.polygons.length);
  updateTplDialog();
}

function showRows(built) {
  for (const field of byId('tdFields').querySelectorAll('input[readonly]')) {
    const key = field.dataset.key;
    let value;
    if (built && key === 'S') value = built.area;
    else if (built && /^a\d+$/.test(key)) value = built.edges[sideIndex(key)];
    else if (built) value = built.params[key];
    field.value = value === undefined ? '' : value.toFixed(3);
  }
}

function showPlaceholders(built) {
  for (const input of currentMode().inputs.filter((i) => i.endsWith('?'))) {
    const key = input.slice(0, -1);
    byId(`td_${key}`).placeholder = placeholderText(optWord(tplCur.tpl, key), built?.resolved?.[key]);
  }
}

// Builds the figure from the fields; the message and the marked keys of what refused it.
function buildFromFields() {
  const cur = tplCur;
  const read = readFields(currentMode().inputs, cur.raw, isHole() ? cur.letter : null);
  const result = { built: null, message: read.message, bad: read.bad, place: null };
  if (read.bad.size > 0 || read.incomplete) return result;
  if (isHole()) {
    const skat = findSkat(cur.skatId);
    const place = core.placeHoleTemplate(cur.tpl.id, cur.mode, read.values, skat, editor.holeSession?.holes ?? [], cur.letter);
    if (place.error !== undefined) return { ...result, message: place.error, bad: new Set(place.bad) };
    return { ...result, built: core.buildTemplate(cur.tpl.id, cur.mode, read.values), place };
  }
  const built = core.buildTemplate(cur.tpl.id, cur.mode, read.values);
  if (built.error !== undefined) return { ...result, message: built.error, bad: new Set(built.bad) };
  return { ...result, built };
}

function updateHoleDialog(message, place) {
  const cur = tplCur;
  const problem = place?.problem ?? null;
  cur.ring = place && !problem ? place.ring : null;
  byId('tdMsg').textContent = message || problem || '';
  byId('tdOk').textContent = 'Добавить вырез';
  byId('tdOk').disabled = cur.ring === null;
  setTplState({ tplGhost: place?.ring ?? null, tplGhostBad: problem !== null });
  draw();
}

export function updateTplDialog() {
  const cur = tplCur;
  if (!cur) return;
  const { built, message, bad, place } = buildFromFields();
  cur.built = built;
  for (const field of byId('tdFields').querySelectorAll('input:not([readonly])')) {
    field.classList.toggle('bad', bad.has(field.dataset.key) && field.value !== '');
  }
  showRows(built);
  showPlaceholders(built);
  if (isHole()) {
    cur.qty = 1;
    updateHoleDialog(message, place);
    return;
  }
  const quantity = readQuantity(byId('tdQty').value, MAX_POLYGONS - slopes.polygons.length);
  byId('tdQty').classList.toggle('bad', quantity.message !== '');
  byId('tdMsg').textContent = message || (built ? quantity.message : '');
  cur.qty = quantity.qty;
  byId('tdOk').disabled = !(built && cur.qty >= 1);
  byId('tdOk').textContent = okCaption(cur.qty);
  byId('tdTitle').textContent = slopeTitle(slopes.nextId, cur.qty);
  setTplState({ tplGhost: built ? built.pts : null, tplGhostHi: sideIndex(cur.focusKey) });
  if (built) fitViewToPoints(built.pts);
  draw();
}

export function setTplFocus(key) {
  const cur = tplCur;
  if (!cur || key === cur.focusKey) return;
  cur.focusKey = key;
  for (const row of byId('tdFields').querySelectorAll('.td-row')) row.classList.toggle('hi', row.dataset.row === key);
  byId('tdScheme').innerHTML = tplSchemeFor(key);
  setTplState({ tplGhostHi: sideIndex(key) });
  draw();
}

function switchMode(modeId) {
  if (!tplCur || modeId === tplCur.mode) return;
  tplCur.mode = modeId;
  renderTplDialog();
  focusFirstField(false);
}

function clearFields() {
  tplCur.raw = {};
  byId('tdQty').value = '1';
  renderTplDialog();
  focusFirstField(false);
}

export function closeTemplateDialog() {
  const hole = isHole() ? findSkat(tplCur.skatId) : null;
  closeOverlay('tplBackdrop');
  setTplState({ tplCur: null, tplDialogOpen: false, tplHoleMode: false, tplGhost: null, tplGhostHi: -1, tplGhostBad: false });
  if (tplSavedView) {
    view.scale = tplSavedView.scale;
    view.originX = tplSavedView.originX;
    view.originY = tplSavedView.originY;
    tplSavedView = null;
  }
  if (hole) fitViewToSkat(hole);
  draw();
}

function addHoleFromTemplate() {
  const cur = tplCur;
  const skat = findSkat(cur.skatId);
  if (!cur.ring || !skat || !editor.holeSession) return;
  const problem = core.validateHole(cur.ring, skat, editor.holeSession.holes);
  if (problem) {
    byId('tdMsg').textContent = problem;
    return;
  }
  rememberHoleInputs(skat, cur.tpl.id, cur.mode, cur.raw);
  closeTemplateDialog();
  editor.holeSession.holes.push({ label: cur.letter, points: cur.ring.map((p) => ({ x: p.x, y: p.y })) });
  editorChanged();
  showIoStatus(`Вырез №${core.holeNumber(cur.letter)} добавлен — сохраните или отмените изменения.`);
}

export function addFromTemplate() {
  const cur = tplCur;
  if (!cur) return;
  if (isHole()) {
    addHoleFromTemplate();
    return;
  }
  if (!cur.built || cur.qty < 1) return;
  const n = Math.min(cur.qty, MAX_POLYGONS - slopes.polygons.length);
  if (n < 1) {
    // The set changed under the dialog (an import, an opened project): nothing is added.
    tplSavedView = null;
    closeTemplateDialog();
    showIoStatus(limitMessage(), true);
    return;
  }
  const first = slopes.nextId;
  for (let i = 0; i < n; i += 1) {
    const id = slopes.nextId;
    slopes.nextId += 1;
    slopes.polygons.push({ id, points: cur.built.pts.map((p) => ({ x: p.x, y: p.y })), color: PALETTE[(id - 1) % PALETTE.length] });
  }
  const last = slopes.nextId - 1;
  rememberSlopeInputs(cur.tpl.id, cur.mode, cur.raw);
  tplSavedView = null;
  closeTemplateDialog();
  editor.selectedId = last;
  projectChanged(() => fitViewToSkat(findSkat(last)));
  showIoStatus(addedMessage(first, last, cur.tpl.name));
}

function onFieldsInput(event) {
  const field = event.target;
  if (!tplCur || !(field instanceof HTMLInputElement) || field.readOnly) return;
  tplCur.raw[field.dataset.key] = field.value;
  updateTplDialog();
}

function onFocusOut(event) {
  const next = event.relatedTarget;
  if (!(next instanceof Element) || !byId('tdFields').contains(next)) setTplFocus(null);
}

export function installDialog() {
  buildDialogFrame();
  byId('tdFields').addEventListener('input', onFieldsInput);
  byId('tdFields').addEventListener('focusin', (event) => setTplFocus(event.target.dataset?.key ?? null));
  byId('tdFields').addEventListener('focusout', onFocusOut);
  byId('tdQty').addEventListener('input', updateTplDialog);
  byId('tdModes').addEventListener('click', (event) => {
    const button = event.target.closest('[data-mode]');
    if (button) switchMode(button.dataset.mode);
  });
  byId('tdClear').addEventListener('click', clearFields);
  byId('tdCancel').addEventListener('click', closeTemplateDialog);
  byId('tdClose').addEventListener('click', closeTemplateDialog);
  byId('tdOk').addEventListener('click', addFromTemplate);
  // No close on an outside press; the field keeps the focus.
  byId('tplBackdrop').addEventListener('mousedown', (event) => {
    if (event.target === byId('tplBackdrop')) event.preventDefault();
  });
}
