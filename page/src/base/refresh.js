// The calls that cross from one area of the page to another where a direct import would
// close an import cycle. Each is declared here once with the area that installs it (with
// setRefreshHooks, when that area starts); a call of one not installed throws (`seams.js`).
import { declareSeams } from './seams.js';

const LAYOUT_VIEW = 'layoutview/install.js';

const seams = declareSeams('refresh', {
  // What every layout change ends with (`layout/ending.js`): the canvas, the sheet panel
  // and the change hook. The panel and the change hook import the layout code; the three
  // stay together so that the layout's edits run under node with counting stand-ins.
  draw: 'editor/index.js',
  updateSheetPanel: LAYOUT_VIEW,
  saveToLocalStorage: 'project/install.js',

  // "The project changed" (`editor/changed.js`), for the modules it imports itself: the
  // slope list and the deletion, and the sets, which the change hook's module reads.
  projectChanged: 'editor/index.js',

  // The layout session, for the modules it imports: the slope list, the deletion, the
  // material and the sets.
  exitLayoutMode: LAYOUT_VIEW,
  openLayoutView: LAYOUT_VIEW,
  selectLayoutSkat: LAYOUT_VIEW,

  // The shell's keys, which the requisites dialog and the print window import. The
  // requisites dialog's drop-down key handling: true when it used the key.
  requisitesKey: 'project/requisites.js',
  requisitesOk: 'project/requisites.js',
  // Shows the print window's previous (-1) or next (1) page.
  printStep: 'print/print-window.js',
});

export const refresh = seams.table;
export const setRefreshHooks = seams.install;
