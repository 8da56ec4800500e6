// The calls that cross from one area of the page to another where a direct import would
// close an import cycle. Each is declared here once with the area that installs it (with
// setRefreshHooks, when that area starts); a call of one not installed throws (`seams.js`).
import { declareSeams } from './seams.js';

const EDITOR = 'editor/index.js';
const LAYOUT_VIEW = 'layoutview/install.js';
const PROJECT = 'project/install.js';

const seams = declareSeams('refresh', {
  // What every layout change ends with (the canvas, the sheet panel, the change hook).
  draw: EDITOR,
  updateSheetPanel: LAYOUT_VIEW,
  saveToLocalStorage: PROJECT,
  stepAll: LAYOUT_VIEW,

  // The slope editor and its slope list. "The project changed": the change hook, then the
  // list, the controls and the canvas drawn again (`editor/changed.js`).
  projectChanged: EDITOR,
  updateUI: EDITOR,
  renumberPolygons: EDITOR,
  commitCurrentIfAny: EDITOR,
  leaveEditorDrawing: EDITOR,
  leaveEditorDrawingIfEditor: EDITOR,
  lockKind: EDITOR,
  lockMessage: EDITOR,
  showToast: EDITOR,
  // The openings session: ends an open session and drops its working copy.
  endHoleSession: EDITOR,
  // The slope on the canvas, which a set keeps while it is parked.
  selectedId: EDITOR,
  setSelectedId: EDITOR,
  // Empties the ticks of the slope list (a set that becomes live starts without any).
  clearTicks: EDITOR,
  // Drops what the editor is drawing or editing without keeping it, the vertex move
  // panel included (a project that replaces the open one takes nothing of it).
  dropEditorDrawing: EDITOR,

  // The layout session and screen.
  exitLayoutMode: LAYOUT_VIEW,
  openLayoutView: LAYOUT_VIEW,
  selectLayoutSkat: LAYOUT_VIEW,
  resetPanelToLayoutTab: LAYOUT_VIEW,
  // The layout screen's drawing above the base layers, and its sheet picking, which the
  // canvas's mouse and key handlers hand over to on that screen (canvas CSS pixels).
  paintLayout: LAYOUT_VIEW,
  sheetPickPress: LAYOUT_VIEW,
  sheetPickMove: LAYOUT_VIEW,
  sheetPickRelease: LAYOUT_VIEW,
  clearSheetPicks: LAYOUT_VIEW,

  // The open project.
  projectIsDirty: PROJECT,
  openRequisites: PROJECT,
  // The requisites dialog's drop-down key handling: true when it used the key.
  requisitesKey: 'project/requisites.js',
  requisitesOk: 'project/requisites.js',

  // The template dialog and palette.
  tplDialogOpen: 'templates/index.js',
  renderPalette: 'templates/index.js',
  // The editor's canvas while the dimensions dialog is open: the slope template's outline
  // (true when drawn: it replaces the shown slope) and the opening template's over it.
  paintTemplateSlope: 'templates/index.js',
  paintTemplateOpening: 'templates/index.js',

  // Printing: shows the print window's previous (-1) or next (1) page.
  printStep: 'print/print-window.js',
});

export const refresh = seams.table;
export const setRefreshHooks = seams.install;
