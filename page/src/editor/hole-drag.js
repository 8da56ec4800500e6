// Reshaping a working opening: a vertex grabbed by a press follows the cursor, snapped to
// the opening's other vertices and the slope's outline; the checks follow it live.
import { alignHoleVertex, sessionPointer } from './hole-session.js';
import { showVertexCoordTooltip } from './move-panel.js';
import { editor } from '../state/editor.js';

export function startHoleDrag(ref) {
  sessionPointer.holeDrag = { h: ref.h, v: ref.v, moved: false };
}

// `world` is the cursor already clamped to the first quadrant.
export function moveHoleDrag(world) {
  const drag = sessionPointer.holeDrag;
  const ring = drag ? editor.holeSession?.holes[drag.h]?.points : null;
  if (!ring) return;
  ring[drag.v] = alignHoleVertex(world, drag.h, drag.v);
  drag.moved = true;
  showVertexCoordTooltip(drag.v, ring);
}

export function endHoleDrag() {
  sessionPointer.holeDrag = null;
}

export const isHoleDragging = () => sessionPointer.holeDrag !== null;

export function setHoleHover(h) {
  sessionPointer.holeHover = h;
}
