// Slope exchange files: the export of the live set's outlines, and the import of
// exchange files and of the plug-in's one-list and two-set files.
import { core } from '../base/core.js';
import { coreTables } from '../base/core-tables.js';
import { projectChanged } from '../editor/changed.js';
import { commitCurrentIfAny } from '../editor/commit.js';
import { editor, lockKind } from '../state/editor.js';
import { draw, fitViewToSkat } from '../canvas/view.js';
import { clearHistory } from '../layout/history.js';
import { exitLayoutMode } from '../layoutview/session.js';
import { checkedSkaty, findSkat, slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';
import { askConfirm } from '../base/confirm.js';
import { byId } from '../base/dom.js';
import { updateMaterialButton } from '../shell/header.js';
import { errorText, showIoStatus } from '../base/status.js';
import { renumberPolygons } from '../slopelist/renumber.js';
import { baseName, desktopSaveDialog, desktopWriteText } from '../project/desktop.js';
import { countNotes, sumCounts, withNotes } from '../project/left-out.js';
import { readJsonText } from '../project/read-json.js';
import { emptySet, sets } from '../project/sets.js';
import { MAX_FILE_BYTES, tooLargeText } from '../project/size-cap.js';

const { MAX_POLYGONS } = coreTables;
const slopesRoom = (count) => Math.max(0, MAX_POLYGONS - count);

const two = (n) => String(n).padStart(2, '0');

function exportName(now) {
  const date = `${now.getUTCFullYear()}-${two(now.getUTCMonth() + 1)}-${two(now.getUTCDate())}`;
  return `polygons_${date}-${two(now.getUTCHours())}-${two(now.getUTCMinutes())}-${two(now.getUTCSeconds())}.json`;
}

export async function exportToFile() {
  const now = new Date();
  const text = JSON.stringify({ exportedAt: now.toISOString(), nextId: slopes.nextId, polygons: slopes.polygons }, null, 2);
  try {
    const path = await desktopSaveDialog(exportName(now), 'Скаты (JSON)', '.json');
    if (!path) return;
    await desktopWriteText(path, text);
    showIoStatus(`Файл сохранён: ${baseName(path)}`);
  } catch (error) {
    showIoStatus(`Не удалось сохранить файл: ${errorText(error)}`, true);
  }
}

const fromSketchup = (options) => options?.source === 'sketchup';
const importedPrefix = (options) => (fromSketchup(options) ? 'Импортировано из SketchUp: ' : 'Импортировано: ');
const UNREADABLE = 'Не удалось прочитать файл — проверьте, что это корректный JSON-экспорт.';
const TOO_LARGE = tooLargeText('Не удалось импортировать скаты');

const editorDrawing = () => lockKind() !== null;

// The first imported slope is framed; without one the view stays.
function redrawImported(first) {
  if (first) fitViewToSkat(findSkat(first.id) ?? first);
  else draw();
}

// The advice after the count of zero-size slopes of a one-list import.
const zeroSizeAdvice = (options) => ` — проверьте выгрузку${fromSketchup(options)
  ? ' (горизонтальные грани выгружаются только обновлённым плагином)' : ''}`;

// An import that left anything of its file out, or brought a list in empty, reports in the
// error look, as an open that left something out does.
const lostAny = (notes, skipped, emptyHanded) => notes.length > 0 || skipped > 0 || emptyHanded;

function importList(list, options) {
  commitCurrentIfAny();
  const incoming = core.polysFromIncoming(list, slopes.nextId, slopesRoom(slopes.polygons.length));
  slopes.polygons.push(...incoming.slopes);
  slopes.nextId += incoming.slopes.length;
  renumberPolygons();
  const first = incoming.slopes.length > 0 && !editorDrawing()
    ? slopes.polygons[slopes.polygons.length - incoming.slopes.length] : null;
  if (first) editor.selectedId = first.id;
  projectChanged(() => redrawImported(first));
  updateMaterialButton();
  let text = `${importedPrefix(options)}${incoming.slopes.length} скат(ов).`;
  if (incoming.skipped > 0) text += ` Лимит в ${MAX_POLYGONS} достигнут — ${incoming.skipped} пропущено.`;
  const notes = countNotes(incoming, zeroSizeAdvice(options));
  showIoStatus(withNotes(text, notes), lostAny(notes, incoming.skipped, incoming.slopes.length === 0));
}

const setSize = (i) => (i === sets.activeSet ? slopes.polygons.length : sets.slots[i]?.polygons.length ?? 0);
const setNames = (list) => list.join(', ');

export function importTwoSets(lists, options) {
  const busy = [0, 1].filter((i) => lists[i].length > 0 && setSize(i) > 0);
  if (busy.length === 0) {
    doImportTwoSets(lists, false, options);
    return;
  }
  const receiving = [0, 1].filter((i) => lists[i].length > 0)
    .map((i) => `набор ${i + 1} — ${core.skatsWord(lists[i].length)}`);
  const held = busy.map((i) => `в наборе ${i + 1} уже ${core.skatsWord(setSize(i))}`);
  const which = busy.length === 2 ? 'этих наборов' : 'этого набора';
  askConfirm(`В файле: ${setNames(receiving)}.<br>Сейчас ${setNames(held)}.<br><br>`
    + `Заменить скаты ${which} скатами из файла или добавить их к уже имеющимся?`,
  () => doImportTwoSets(lists, true, options), {
    title: 'Импорт наборов',
    yes: 'Заменить',
    alt: { label: 'Добавить', action: () => doImportTwoSets(lists, false, options) },
  });
}

function emptyLiveSet() {
  slopes.polygons = [];
  slopes.nextId = 1;
  layout.computedSkaty = new Set();
  layout.layoutState = {};
  checkedSkaty.clear();
  editor.selectedId = null;
  clearHistory();
}

function fillLive(list, replace) {
  if (replace) emptyLiveSet();
  const incoming = core.polysFromIncoming(list, slopes.nextId, slopesRoom(slopes.polygons.length));
  slopes.polygons.push(...incoming.slopes);
  slopes.nextId += incoming.slopes.length;
  return { incoming, first: incoming.slopes[0] ?? null };
}

function fillParked(i, list, replace) {
  const set = sets.slots[i] ?? emptySet();
  if (replace) Object.assign(set, { polygons: [], nextId: 1, computed: [], layoutState: {}, selectedId: null });
  const incoming = core.polysFromIncoming(list, set.nextId, slopesRoom(set.polygons.length));
  set.polygons.push(...incoming.slopes);
  set.nextId = set.polygons.length + 1;
  if (set.selectedId === null && incoming.slopes.length > 0) set.selectedId = incoming.slopes[0].id;
  sets.slots[i] = set;
  return { incoming };
}

export function doImportTwoSets(lists, replace, options) {
  commitCurrentIfAny();
  if (layout.appMode === 'layout') exitLayoutMode();
  const parts = [];
  const reads = [];
  let skipped = 0;
  let first = null;
  let emptyHanded = false;
  for (const i of [0, 1]) {
    if (lists[i].length === 0) continue;
    const filled = i === sets.activeSet ? fillLive(lists[i], replace) : fillParked(i, lists[i], replace);
    first ??= filled.first ?? null;
    parts.push(`набор ${i + 1} — ${core.skatsWord(filled.incoming.slopes.length)}`);
    reads.push(filled.incoming);
    skipped += filled.incoming.skipped;
    emptyHanded ||= filled.incoming.slopes.length === 0;
  }
  renumberPolygons();
  if (first) editor.selectedId = first.id;
  projectChanged(() => redrawImported(first));
  updateMaterialButton();
  let text = `${importedPrefix(options)}${parts.join(', ')}.`;
  if (replace) text += ' Прежние скаты этих наборов заменены.';
  if (skipped > 0) text += ` Лимит в ${MAX_POLYGONS} скатов на набор достигнут — ${skipped} пропущено.`;
  const notes = countNotes(sumCounts(reads));
  showIoStatus(withNotes(text, notes), lostAny(notes, skipped, emptyHanded));
}

// A file over the cap is refused unread: its size is its count of bytes.
export async function importFromFile(file, options) {
  if (file.size > MAX_FILE_BYTES) {
    showIoStatus(TOO_LARGE, true);
    return;
  }
  let value;
  try {
    value = readJsonText(await file.text());
  } catch {
    value = undefined;
  }
  const shape = value === undefined ? null : core.classifyImport(value);
  if (!shape) {
    showIoStatus(UNREADABLE, true);
    return;
  }
  if (shape.sets) importTwoSets(shape.sets, options);
  else importList(shape.list, options);
}

function watchInput(id, options) {
  const input = byId(id);
  input.addEventListener('change', () => {
    const file = input.files?.[0];
    input.value = '';
    if (file) importFromFile(file, options);
  });
}

export function chooseImportFile(id) {
  if (layout.appMode === 'layout') exitLayoutMode();
  byId(id).click();
}

export function installExchange() {
  watchInput('fileImport', {});
  watchInput('fileImportSketchup', { source: 'sketchup' });
}
