// The refresh calls that every layout change ends with. The parts of the page that own
// them (the canvas, the sheet panel, the change hook) install their own functions with
// setRefreshHooks when they start; until then each one does nothing, and the panel's
// two step selectors read their starting value.
export const refresh = {
  draw() {},
  updateSheetPanel() {},
  saveToLocalStorage() {},
  stepAll: () => 0.1,
  stepSel: () => 0.1,
};

export function setRefreshHooks(hooks) {
  Object.assign(refresh, hooks);
}
