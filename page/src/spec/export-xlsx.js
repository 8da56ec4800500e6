// Export of the bill of materials as an Excel workbook through the native save dialog.
import { core } from '../base/core.js';
import { leaveEditorDrawingIfEditor } from '../editor/commands.js';
import { baseName, desktopSaveDialog, desktopWriteBlob, safeFileName } from '../project/desktop.js';
import { orderTitle, projectMeta, todayISO } from '../project/meta.js';
import { byId } from '../base/dom.js';
import { registerCommand } from '../shell/menu.js';
import { showIoStatus } from '../base/status.js';
import { currentSet } from './current-set.js';

function localStamp(now) {
  return {
    year: now.getFullYear(),
    month: now.getMonth() + 1,
    day: now.getDate(),
    hours: now.getHours(),
    minutes: now.getMinutes(),
    seconds: now.getSeconds(),
  };
}

// The workbook is complete before the dialog opens, so what the user does meanwhile does
// not change the file.
export function buildSpecXlsx() {
  const set = currentSet();
  const spec = core.buildSpecData(set);
  return core.buildSpecXlsx(spec, set.material, set.groupKey, projectMeta, todayISO(), localStamp(new Date()));
}

export async function exportSpecXlsx() {
  if (!currentSet().material) {
    showIoStatus('Сначала выберите материал и рассчитайте раскладку.', true);
    return;
  }
  leaveEditorDrawingIfEditor();
  const bytes = buildSpecXlsx();
  try {
    const path = await desktopSaveDialog(safeFileName(`Спецификация — ${orderTitle()}`) + '.xlsx', 'Книга Excel', '.xlsx');
    if (!path) return;
    await desktopWriteBlob(path, bytes);
    showIoStatus(`Спецификация сохранена в Excel: ${baseName(path)}`);
  } catch (error) {
    showIoStatus(`Не удалось сохранить файл Excel: ${error && error.message ? error.message : error}`, true);
  }
}

export function installSpecExport() {
  byId('btnResXlsx').addEventListener('click', exportSpecXlsx);
  registerCommand('xlsx', exportSpecXlsx);
}
