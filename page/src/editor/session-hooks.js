// The vertex move panel and the openings session meet the editor here: the drawing, the
// mouse and key rules and the toolbar call these, and the session's own modules, which
// import the editor's, install them with setSessionHooks (`seams.js`).
import { declareSeams } from '../seams.js';

const OWNER = 'editor/hole-session-install.js';

const seams = declareSeams('session', {
  // The vertex move panel.
  openVertexMovePanel: OWNER,
  closeVertexMovePanel: OWNER,
  showVertexCoordTooltip: OWNER,
  hideVertexCoordTooltip: OWNER,

  // The openings session (open while editor.holeSession is set).
  startHole: OWNER,
  saveHoleSession: OWNER,
  cancelHoleSession: OWNER,
  endHoleSession: OWNER,
  // The badge's and the save tooltip's text: "" while every working opening is sound.
  sessionErrorText: OWNER,
  // The letter the next opening receives; its sides are named with it while it is drawn.
  sessionNextLetter: OWNER,
  // A closed opening contour joins the working openings (the contour is emptied after).
  sessionAddRing: OWNER,
  // {h, v} of the working opening vertex near a canvas point, or null.
  findSessionHoleVertexNear: OWNER,
  // The topmost working opening holding a canvas point, or -1.
  sessionHoleAt: OWNER,
  removeSessionHole: OWNER,
  // A press grabbed {h, v}; each move drags it to a world point; the release ends it.
  startHoleDrag: OWNER,
  moveHoleDrag: OWNER,
  endHoleDrag: OWNER,
  isHoleDragging: OWNER,
  setHoleHover: OWNER,
  // The session's layer of the canvas: the working openings over the slope.
  paintSession: OWNER,
});

export const session = seams.table;
export const setSessionHooks = seams.install;
