// What the specification calls in parts that later work builds: the set on screen (the
// layout working state), settling a half-drawn contour, the requisites dialog and printing.
// Each part assigns its own entry when it starts; until then the set is empty and the
// calls do nothing.
export const specLinks = {
  currentSet: () => ({ polygons: [], material: null, groupKey: '', computed: [], layoutState: {} }),
  leaveEditorDrawing: () => {},
  openRequisites: () => {},
  printPages: () => {},
};
