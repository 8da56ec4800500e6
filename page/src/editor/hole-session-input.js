// The openings session's share of the canvas's mouse rules: grabbing, dragging and
// releasing a working opening's vertex, the hovered opening, and the right click that
// opens the vertex move panel on an opening vertex or asks to delete an opening.
import { refresh } from '../refresh.js';
import {
  alignHoleVertex, findSessionHoleVertexNear, removeSessionHole, sessionHoleAt, sessionState,
} from './hole-session.js';
import { hideVertexCoordTooltip, openVertexMovePanel, showVertexCoordTooltip } from './move-panel.js';

// A left press not on a contour vertex: true when it grabbed a working opening's vertex.
export function grabSessionHoleVertex(sx, sy) {
  const ref = findSessionHoleVertexNear(sx, sy);
  if (!ref) return false;
  sessionState.holeDrag = { h: ref.h, v: ref.v, moved: false };
  return true;
}

// A mouse move with a working opening's vertex held: it follows the clamped cursor,
// snapped to the opening's other vertices and the outline's; the checks follow it live.
export function dragSessionHoleVertex(world) {
  const drag = sessionState.holeDrag;
  if (!drag) return false;
  const ring = sessionState.holeSession?.holes[drag.h]?.points;
  if (!ring) return false;
  const clamped = { x: Math.max(0, world.x), y: Math.max(0, world.y) };
  ring[drag.v] = alignHoleVertex(clamped, drag.h, drag.v);
  drag.moved = true;
  showVertexCoordTooltip(drag.v, ring);
  refresh.updateUI();
  refresh.draw();
  return true;
}

export function releaseSessionHoleVertex() {
  if (!sessionState.holeDrag) return false;
  sessionState.holeDrag = null;
  hideVertexCoordTooltip();
  refresh.updateUI();
  refresh.draw();
  return true;
}

export function hoverSessionHole(sx, sy) {
  if (sessionState.holeSession) sessionState.holeHover = sessionHoleAt(sx, sy);
}

// A right click in the session: true when it meant an opening vertex or an opening.
// While an opening contour is drawn a click inside an opening is the contour's.
export function sessionContextMenu(sx, sy, contourInProgress) {
  const hs = sessionState.holeSession;
  if (!hs) return false;
  const ref = findSessionHoleVertexNear(sx, sy);
  if (ref) {
    openVertexMovePanel(ref.v, sx, sy, hs.holes[ref.h].points);
    return true;
  }
  if (contourInProgress) return false;
  const h = sessionHoleAt(sx, sy);
  if (h < 0) return false;
  removeSessionHole(h);
  return true;
}
