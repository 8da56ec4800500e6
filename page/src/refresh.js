// The calls that cross from one area of the page to another. The area that owns each one
// installs it with setRefreshHooks when it starts; until then each one does its harmless
// default, so an area works (and is tested) before the areas it calls into exist.
export const refresh = {
  // What every layout change ends with (the canvas, the sheet panel, the change hook).
  draw() {},
  updateSheetPanel() {},
  saveToLocalStorage() {},
  stepAll: () => 0.1,
  stepSel: () => 0.1,

  // The slope editor and its slope list. Until the list exists, its redraw still runs the
  // change hook, as the list's redraw does.
  renderList() {
    refresh.saveToLocalStorage();
  },
  updateUI() {},
  renumberPolygons() {},
  commitCurrentIfAny() {},
  leaveEditorDrawing() {},
  leaveEditorDrawingIfEditor() {},
  lockKind: () => null,
  lockMessage: () => '',
  showToast() {},
  checkedSkaty: () => [],
  // The openings session: ends an open session and drops its working copy.
  endHoleSession() {},
  // The slope on the canvas, which a set keeps while it is parked.
  selectedId: () => null,
  setSelectedId() {},
  // Empties the ticks of the slope list (a set that becomes live starts without any).
  clearTicks() {},
  // Drops what the editor is drawing or editing without keeping it, the vertex move
  // panel included (a project that replaces the open one takes nothing of it).
  dropEditorDrawing() {},

  // The layout session and screen.
  exitLayoutMode() {},
  openLayoutView() {},
  selectLayoutSkat() {},
  resetPanelToLayoutTab() {},
  // The layout screen's drawing above the base layers, and its sheet picking, which the
  // canvas's mouse and key handlers hand over to on that screen (canvas CSS pixels).
  paintLayout() {},
  sheetPickPress() {},
  sheetPickMove() {},
  sheetPickRelease() {},
  clearSheetPicks() {},

  // The open project.
  projectIsDirty: () => false,
  openRequisites() {},
  // The requisites dialog's drop-down key handling: true when it used the key.
  requisitesKey: () => false,
  requisitesOk() {},

  // The template dialog and palette.
  tplDialogOpen: () => false,
  renderPalette() {},
  // The editor's canvas while the dimensions dialog is open: the slope template's outline
  // (true when drawn: it replaces the shown slope) and the opening template's over it.
  paintTemplateSlope: () => false,
  paintTemplateOpening() {},

  // Printing: shows the print window's previous (-1) or next (1) page.
  printStep() {},
};

export function setRefreshHooks(hooks) {
  Object.assign(refresh, hooks);
}
