// Closing the program's window with unsaved work asks first. A locked edit (an outline
// being drawn or edited, an openings session) counts as unsaved work even in a clean
// project: closing at once would lose it without a word.
import { desktop, escapeHtmlMain } from '../project/desktop.js';
import { saveProject } from './files.js';
import { projectName } from '../project/title.js';
import { clearRecovery, saveRecoveryNow } from '../project/recovery.js';
import { unsavedWork } from '../shell/busy.js';
import { askConfirm } from '../base/confirm.js';
import { errorText, showIoStatus } from '../base/status.js';

const currentWindow = () => desktop().window.getCurrentWindow();

// Destroying closes without a further close request, so the guard never asks twice. A window
// that stays open keeps its unsaved work's recovery copy.
function closeNow() {
  clearRecovery();
  Promise.resolve(currentWindow().destroy()).catch((error) => {
    saveRecoveryNow();
    showIoStatus(`Не удалось закрыть окно: ${errorText(error)}`, true);
  });
}

// The save settles a half-drawn contour first, as every save does. A cancelled save dialog
// or a failed write keeps the window open; the save reports why.
async function saveThenClose() {
  await saveProject(false);
  if (!unsavedWork()) closeNow();
}

function askBeforeClosing() {
  const name = escapeHtmlMain(projectName());
  askConfirm(`Сохранить изменения в проекте «${name}» перед выходом из программы?`, saveThenClose, {
    title: 'Закрытие программы',
    yes: 'Сохранить',
    alt: { label: 'Не сохранять', action: closeNow },
  });
}

// The veto comes before any wait, so the host sees it when the listener returns.
function onCloseRequested(event) {
  if (!unsavedWork()) {
    clearRecovery();
    return;
  }
  event.preventDefault();
  askBeforeClosing();
}

async function listenForClose() {
  await currentWindow().onCloseRequested(onCloseRequested);
}

export function guardWindowClose() {
  if (!desktop()) return;
  listenForClose().catch((error) => {
    showIoStatus(`Окно будет закрываться без вопроса о несохранённых изменениях: ${errorText(error)}`, true);
  });
}
