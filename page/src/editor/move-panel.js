// The vertex move panel: moves one vertex of the contour, or of a working opening, by
// exact steps, with the vertex's coordinates shown above it. The same readout follows a
// vertex while it is dragged.
import { core } from '../base/core.js';
import { byId } from '../base/dom.js';
import { bindHoldButton, stopActiveHold } from './hold-button.js';
import { editor } from '../state/editor.js';
import { editorChanged } from './changed.js';
import { draw, worldToScreen } from '../canvas/view.js';

// "cm" or "mm"; kept for the rest of the page's life, across vertices and slopes.
export const movePanel = { moveStepUnit: 'cm' };

const ringOf = (ring) => ring ?? editor.currentPoints;
export const isMovePanelOpen = () => editor.moveVertexIdx !== null;
export const moveStepValue = () => (movePanel.moveStepUnit === 'mm' ? 0.001 : 0.01);

function positionVertexMovePanel(sx, sy) {
  const panel = byId('vmp');
  const stage = byId('stage').getBoundingClientRect();
  const place = core.vertexMovePanelPlace(sx, sy, panel.offsetWidth, panel.offsetHeight, stage.width, stage.height);
  panel.style.left = `${place.left}px`;
  panel.style.top = `${place.top}px`;
}

export function showVertexCoordTooltip(idx, ring) {
  const p = ringOf(ring)[idx];
  if (!p) return;
  const at = worldToScreen(p);
  const tip = byId('vmpCoord');
  tip.textContent = `X = ${p.x.toFixed(3)}   Y = ${p.y.toFixed(3)}`;
  tip.style.left = `${at.x}px`;
  tip.style.top = `${at.y - 34}px`;
  tip.classList.add('show');
}

export function hideVertexCoordTooltip() {
  if (!isMovePanelOpen()) byId('vmpCoord').classList.remove('show');
}

export function updateVmpCoord() {
  if (isMovePanelOpen()) showVertexCoordTooltip(editor.moveVertexIdx, editor.moveRing);
}

export function openVertexMovePanel(idx, screenX, screenY, ring) {
  stopActiveHold();
  editor.moveVertexIdx = idx;
  editor.moveRing = ring ?? null;
  byId('vmp').classList.add('show');
  positionVertexMovePanel(screenX, screenY);
  updateVmpCoord();
  draw();
}

export function closeVertexMovePanel() {
  stopActiveHold();
  editor.moveVertexIdx = null;
  editor.moveRing = null;
  byId('vmp').classList.remove('show');
  byId('vmpCoord').classList.remove('show');
  draw();
}

// No axis snap and no alignment: the step is exact, only the first quadrant holds it.
export function nudgeVertex(dx, dy) {
  if (!isMovePanelOpen()) return;
  const points = ringOf(editor.moveRing);
  const p = points[editor.moveVertexIdx];
  if (!p) return;
  points[editor.moveVertexIdx] = core.clampFirstQuadrant({ x: p.x + dx, y: p.y + dy });
  updateVmpCoord();
  editorChanged();
}

function setStepUnit(unit) {
  movePanel.moveStepUnit = unit;
  byId('vmpStepCm').classList.toggle('active', unit === 'cm');
  byId('vmpStepMm').classList.toggle('active', unit === 'mm');
}

// Y runs up the slope, so "▲" adds.
const ARROWS = { vmpUp: [0, 1], vmpDown: [0, -1], vmpRight: [1, 0], vmpLeft: [-1, 0] };

// The panel is dragged by its title bar, kept 4 px inside the stage.
function installPanelDrag() {
  const panel = byId('vmp');
  let offset = null;
  byId('vmpTitle').addEventListener('mousedown', (evt) => {
    evt.preventDefault();
    evt.stopPropagation();
    const stage = byId('stage').getBoundingClientRect();
    offset = { x: evt.clientX - stage.left - panel.offsetLeft, y: evt.clientY - stage.top - panel.offsetTop };
  });
  window.addEventListener('mousemove', (evt) => {
    if (!offset) return;
    const stage = byId('stage').getBoundingClientRect();
    const place = core.panelInsideStage(evt.clientX - stage.left - offset.x, evt.clientY - stage.top - offset.y,
      panel.offsetWidth, panel.offsetHeight, stage.width, stage.height);
    panel.style.left = `${place.left}px`;
    panel.style.top = `${place.top}px`;
  });
  window.addEventListener('mouseup', () => { offset = null; });
}

export function installMovePanel() {
  for (const [id, [ux, uy]] of Object.entries(ARROWS)) {
    bindHoldButton(byId(id), () => nudgeVertex(ux * moveStepValue(), uy * moveStepValue()));
  }
  byId('vmpStepCm').addEventListener('click', () => setStepUnit('cm'));
  byId('vmpStepMm').addEventListener('click', () => setStepUnit('mm'));
  byId('vmpOk').addEventListener('click', closeVertexMovePanel);
  installPanelDrag();
}
