// The canvas's mouse: pan and zoom, placing, dragging, closing, reopening and removing
// vertices, and on the layout screen the hand-over to the sheet picking.
import { core } from '../base/core.js';
import { endBand, moveBand, startBand } from '../layoutview/picking.js';
import { slopes } from '../state/slopes.js';
import { closeContour } from './commit.js';
import { endHoleDrag, isHoleDragging, moveHoleDrag, setHoleHover, startHoleDrag } from './hole-drag.js';
import { findSessionHoleVertexNear, removeSessionHole, sessionAddRing, sessionHoleAt } from './hole-session.js';
import { closeVertexMovePanel, hideVertexCoordTooltip, openVertexMovePanel, showVertexCoordTooltip } from './move-panel.js';
import { clearContour, editor, isEditorScreen, MAX_POLYGONS } from '../state/editor.js';
import { updateHud } from '../canvas/hud.js';
import { editorChanged } from './changed.js';
import { draw, endPan, getScreenPos, isPanning, panTo, screenToWorld, startPan, view, viewRecord } from '../canvas/view.js';
import { keyState } from './keys.js';

const CLICK_PX = 3;
const press = { at: null, wasVertex: -1 };

function refreshAll() {
  editorChanged();
  updateHud();
}

function onMove(evt) {
  const pos = getScreenPos(evt);
  const moved = pos.x !== view.mouseScreen.x || pos.y !== view.mouseScreen.y;
  if (editor.lengthInput !== null && moved) editor.lengthInput = null;
  view.mouseScreen = pos;
  view.mouseWorld = screenToWorld(pos.x, pos.y);
  view.hasMouse = true;
  if (isPanning()) {
    panTo(pos.x, pos.y);
    return;
  }
  if (!isEditorScreen()) {
    moveBand(pos.x, pos.y);
    return;
  }
  const idx = editor.draggingVertexIdx;
  if (idx >= 0 && editor.currentPoints[idx]) {
    editor.currentPoints[idx] = core.clampFirstQuadrant(view.mouseWorld);
    showVertexCoordTooltip(idx, null);
    draw();
    updateHud();
    return;
  }
  if (isHoleDragging()) {
    moveHoleDrag(core.clampFirstQuadrant(view.mouseWorld));
    refreshAll();
    return;
  }
  if (editor.holeSession) setHoleHover(sessionHoleAt(pos.x, pos.y));
  draw();
  updateHud();
}

function onLeave() {
  view.hasMouse = false;
  draw();
  updateHud();
}

const startsPan = (evt) => evt.button === 1 || (evt.button === 0 && keyState.spaceHeld);

function onDown(evt) {
  if (editor.moveVertexIdx !== null) closeVertexMovePanel();
  const pos = getScreenPos(evt);
  if (startsPan(evt)) {
    // No text is selected and nothing dragged; and the focus leaves the control that had it,
    // as any press on the canvas takes it, so no key of the pan (Space released, or delivered
    // as a release and a press while held) presses that control.
    evt.preventDefault();
    document.activeElement?.blur();
    startPan(pos.x, pos.y);
    return;
  }
  if (!isEditorScreen()) {
    if (evt.button === 0) startBand(pos.x, pos.y);
    return;
  }
  if (evt.button !== 0) return;
  press.at = pos;
  press.wasVertex = core.findVertexNear(editor.currentPoints, viewRecord(), pos.x, pos.y);
  if (press.wasVertex >= 0) {
    editor.draggingVertexIdx = press.wasVertex;
    return;
  }
  const hv = editor.holeSession ? findSessionHoleVertexNear(pos.x, pos.y) : null;
  if (hv) {
    startHoleDrag(hv);
    press.wasVertex = -2;
  }
}

function endDrags() {
  editor.draggingVertexIdx = -1;
  if (isHoleDragging()) endHoleDrag();
}

// A click on the first vertex of an open contour of three or more closes it: an outline
// moves onto the axes, an opening joins the session's working openings.
function closeByClick() {
  if (editor.holeSession) {
    sessionAddRing(editor.currentPoints);
    clearContour();
  } else {
    closeContour();
  }
  editorChanged();
}

function releaseVertex(idx, moved) {
  editor.draggingVertexIdx = -1;
  hideVertexCoordTooltip();
  if (moved) {
    editor.currentPoints[idx] = core.snapDraggedVertexToAlignment(editor.currentPoints, idx);
    refreshAll();
  } else if (idx === 0 && !editor.currentClosed && editor.currentPoints.length >= 3) {
    closeByClick();
  }
}

function placeVertex(pos) {
  const pts = editor.currentPoints;
  const beginsOutline = pts.length === 0 && editor.editingId === null && !editor.holeSession;
  if (beginsOutline && slopes.polygons.length >= MAX_POLYGONS) return;
  pts.push(core.pendingTarget(pts, false, screenToWorld(pos.x, pos.y)));
  editorChanged();
}

function onUp(evt) {
  const pos = getScreenPos(evt);
  if (isPanning()) {
    if (evt.button === 0 || evt.button === 1) endPan();
    return;
  }
  if (!isEditorScreen()) {
    endBand(evt.button);
    return;
  }
  if (evt.button !== 0) return;
  if (!press.at) {
    endDrags();
    return;
  }
  const moved = Math.hypot(pos.x - press.at.x, pos.y - press.at.y) > CLICK_PX;
  press.at = null;
  if (isHoleDragging()) {
    endHoleDrag();
    hideVertexCoordTooltip();
    editorChanged();
    return;
  }
  if (editor.draggingVertexIdx >= 0) {
    releaseVertex(editor.draggingVertexIdx, moved);
    return;
  }
  if (press.wasVertex === -1 && !editor.currentClosed) placeVertex(pos);
}

function sessionRightClick(pos) {
  const hv = findSessionHoleVertexNear(pos.x, pos.y);
  if (hv) {
    openVertexMovePanel(hv.v, pos.x, pos.y, editor.holeSession.holes[hv.h].points);
    return true;
  }
  if (editor.currentPoints.length > 0) return false;
  const h = sessionHoleAt(pos.x, pos.y);
  if (h >= 0) removeSessionHole(h);
  return h >= 0;
}

function onContextMenu(evt) {
  evt.preventDefault();
  if (!isEditorScreen()) return;
  const pos = getScreenPos(evt);
  const pts = editor.currentPoints;
  const idx = core.findVertexNear(pts, viewRecord(), pos.x, pos.y);
  if (idx >= 0) {
    openVertexMovePanel(idx, pos.x, pos.y, null);
    return;
  }
  if (editor.holeSession && sessionRightClick(pos)) return;
  if (editor.currentClosed) {
    const side = core.findEdgeNear(pts, true, viewRecord(), pos.x, pos.y);
    if (side < 0) return;
    editor.currentPoints = core.reopenAtSide(pts, side);
    editor.currentClosed = false;
  } else if (pts.length > 0) {
    editor.lengthInput = null;
    pts.pop();
  } else {
    return;
  }
  editorChanged();
}

export function installMouse() {
  const canvas = document.getElementById('canvas');
  canvas.addEventListener('mousemove', onMove);
  canvas.addEventListener('mouseleave', onLeave);
  canvas.addEventListener('mousedown', onDown);
  canvas.addEventListener('mouseup', onUp);
  canvas.addEventListener('contextmenu', onContextMenu);
  canvas.addEventListener('wheel', () => {
    if (editor.moveVertexIdx !== null) closeVertexMovePanel();
  });
}
