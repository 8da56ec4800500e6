// The calls that go up from a lower folder of the page to a higher one, where a direct
// import would close a loop between folders. Each is declared here once with the area that
// installs it (with setRefreshHooks, when that area starts); a call of one not installed
// throws (`seams.js`).
import { declareSeams } from './seams.js';

const LAYOUT_VIEW = 'layoutview/install.js';

const seams = declareSeams('refresh', {
  // What every layout change ends with (`layout/ending.js`): the canvas, the sheet panel
  // and the change hook, all above the layout's state. The three stay apart so that the
  // layout's edits run under node with counting stand-ins.
  draw: 'canvas/install.js',
  updateSheetPanel: LAYOUT_VIEW,
  saveToLocalStorage: 'files/install.js',

  // "The project changed" (`editor/changed.js`), for the areas below the editor that end
  // with it: the slope list and the deletion, the layout session, the set's material and
  // the switch of sets.
  projectChanged: 'editor/index.js',
  // The layout session settles a half-drawn contour before it opens the layout screen.
  leaveEditorDrawing: 'editor/index.js',
  // The deletion of slopes closes the vertex move panel first.
  closeVertexMovePanel: 'editor/index.js',
  // The editor's controls show the template palette, which the templates below draw.
  renderPalette: 'templates/index.js',

  // The layout screen, for the header's mode switch and the switch of sets.
  exitLayoutMode: LAYOUT_VIEW,
  openLayoutView: LAYOUT_VIEW,

  // The shell's keys, above which the requisites dialog and the print window sit. The
  // requisites dialog's drop-down key handling: true when it used the key.
  requisitesKey: 'files/requisites.js',
  requisitesOk: 'files/requisites.js',
  // Shows the print window's previous (-1) or next (1) page.
  printStep: 'print/print-window.js',
});

export const refresh = seams.table;
export const setRefreshHooks = seams.install;
