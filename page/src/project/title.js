// The open project's file name and path, its unsaved mark and the window title. The title
// is brought up to date 300 ms after the last change, so a burst of changes serialises the
// project once.
import { desktop } from './desktop.js';
import { projectSnapshot, slopeCount } from './document.js';
import { orderTitle, projectMeta } from './meta.js';

export const project = {
  fileName: null, // without its extension
  filePath: null,
  savedSnapshot: null,
};

export const projectIsDirty = () => slopeCount() > 0 && projectSnapshot() !== project.savedSnapshot;

export const projectName = () => project.fileName ?? orderTitle();

const TITLE_DELAY_MS = 300;
let titleTimer = null;

function checkTitle() {
  titleTimer = null;
  if (!projectMeta) return;
  const title = `Tarvex — ${projectName()}${projectIsDirty() ? ' *' : ''}`;
  if (title === document.title) return;
  document.title = title;
  Promise.resolve()
    .then(() => desktop().window.getCurrentWindow().setTitle(title))
    .catch(() => {});
}

export function updateWindowTitle() {
  clearTimeout(titleTimer);
  titleTimer = setTimeout(checkTitle, TITLE_DELAY_MS);
}

