// What the bill-of-materials window calls in parts that later work builds: settling a half-drawn
// contour, the requisites dialog and printing. Each part assigns its own entry when it
// starts; until then the calls do nothing.
export const specLinks = {
  leaveEditorDrawing: () => {},
  openRequisites: () => {},
  printPages: () => {},
};
