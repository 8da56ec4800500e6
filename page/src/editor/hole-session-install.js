// Plugs the vertex move panel and the openings session into the editor.
import { endHoleDrag, isHoleDragging, moveHoleDrag, setHoleHover, startHoleDrag } from './hole-drag.js';
import {
  cancelHoleSession, endHoleSession, findSessionHoleVertexNear, removeSessionHole, saveHoleSession,
  sessionAddRing, sessionErrorText, sessionHoleAt, sessionNextLetter, startHole,
} from './hole-session.js';
import { paintSession, sessionHover } from './hole-session-draw.js';
import {
  closeVertexMovePanel, hideVertexCoordTooltip, installMovePanel, openVertexMovePanel, showVertexCoordTooltip,
} from './move-panel.js';
import { setSessionHooks } from './session-hooks.js';

export function installHoleSession() {
  installMovePanel();
  setSessionHooks({
    openVertexMovePanel,
    closeVertexMovePanel,
    showVertexCoordTooltip,
    hideVertexCoordTooltip,
    startHole,
    saveHoleSession,
    cancelHoleSession,
    endHoleSession,
    sessionErrorText,
    sessionNextLetter,
    sessionAddRing,
    findSessionHoleVertexNear,
    sessionHoleAt,
    removeSessionHole,
    startHoleDrag,
    moveHoleDrag,
    endHoleDrag,
    isHoleDragging,
    setHoleHover,
    paintSession,
    sessionHover,
  });
}
