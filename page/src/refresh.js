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

  // The layout session and screen.
  exitLayoutMode() {},
  openLayoutView() {},
  selectLayoutSkat() {},
  resetPanelToLayoutTab() {},

  // The open project.
  projectIsDirty: () => false,
  openRequisites() {},
  // The name of the open project's file, '' while it has none.
  projectFileName: () => '',
  // Removes the recovery copy (sparing one whose offer is still waiting for an answer).
  clearRecovery() {},
  // The requisites dialog's drop-down key handling: true when it used the key.
  requisitesKey: () => false,
  requisitesOk() {},

  // The template dialog and palette.
  tplDialogOpen: () => false,
  renderPalette() {},

  // Printing: shows the print window's previous (-1) or next (1) page.
  printStep() {},
};

export function setRefreshHooks(hooks) {
  Object.assign(refresh, hooks);
}
