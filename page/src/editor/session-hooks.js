// The vertex move panel and the openings session meet the editor here: the drawing, the
// mouse and key rules and the toolbar call these, and the session's own modules install
// the real ones with setSessionHooks. Until then each does its harmless default (no panel,
// no session), so the editor works on its own.
export const session = {
  // The vertex move panel.
  openVertexMovePanel() {},
  closeVertexMovePanel() {},
  showVertexCoordTooltip() {},
  hideVertexCoordTooltip() {},

  // The openings session (open while editor.holeSession is set).
  startHole() {},
  saveHoleSession() {},
  cancelHoleSession() {},
  endHoleSession() {},
  // The badge's and the save tooltip's text: "" while every working opening is sound.
  sessionErrorText: () => '',
  // The letter the next opening receives; its sides are named with it while it is drawn.
  sessionNextLetter: () => 'b',
  // A closed opening contour joins the working openings (the contour is emptied after).
  sessionAddRing() {},
  // {h, v} of the working opening vertex near a canvas point, or null.
  findSessionHoleVertexNear: () => null,
  // The topmost working opening holding a canvas point, or -1.
  sessionHoleAt: () => -1,
  removeSessionHole() {},
  // A press grabbed {h, v}; each move drags it to a world point; the release ends it.
  startHoleDrag() {},
  moveHoleDrag() {},
  endHoleDrag() {},
  isHoleDragging: () => false,
  setHoleHover() {},
  // The session's layer of the canvas: the working openings over the slope.
  paintSession() {},
  // The index of the working opening under the cursor (drawn stronger), -1 for none.
  sessionHover: () => -1,
};

export function setSessionHooks(hooks) {
  Object.assign(session, hooks);
}
