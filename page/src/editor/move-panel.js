// The vertex move panel: moves one vertex of the contour, or of a working opening, by
// exact steps, with the vertex's coordinates shown above it. The same readout follows a
// vertex while it is dragged.
import { core } from '../core.js';
import { refresh } from '../refresh.js';
import { bindHoldButton, stopActiveHold } from './hold-button.js';
import { worldToScreen } from './view.js';

export const movePanel = {
  moveVertexIdx: null,
  moveRing: null, // a working opening's points, or null for the contour
  moveStepUnit: 'cm', // kept for the rest of the page's life
};

// The contour on the canvas belongs to the editor's state.
const hooks = { contour: () => [] };

export function setMovePanelHooks(given) {
  Object.assign(hooks, given);
}

const byId = (id) => document.getElementById(id);
const ringOf = (ring) => ring ?? hooks.contour();
export const isMovePanelOpen = () => movePanel.moveVertexIdx !== null;
export const moveStepValue = () => (movePanel.moveStepUnit === 'mm' ? 0.001 : 0.01);

function stageSize() {
  const rect = byId('stage').getBoundingClientRect();
  return { width: rect.width, height: rect.height };
}

function positionVertexMovePanel(sx, sy) {
  const panel = byId('vmp');
  const stage = stageSize();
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
  if (isMovePanelOpen()) showVertexCoordTooltip(movePanel.moveVertexIdx, movePanel.moveRing);
}

export function openVertexMovePanel(idx, screenX, screenY, ring) {
  stopActiveHold();
  movePanel.moveVertexIdx = idx;
  movePanel.moveRing = ring ?? null;
  byId('vmp').classList.add('show');
  positionVertexMovePanel(screenX, screenY);
  updateVmpCoord();
  refresh.draw();
}

export function closeVertexMovePanel() {
  stopActiveHold();
  movePanel.moveVertexIdx = null;
  movePanel.moveRing = null;
  byId('vmp').classList.remove('show');
  byId('vmpCoord').classList.remove('show');
  refresh.draw();
}

// No axis snap and no alignment: the step is exact, only the first quadrant holds it.
export function nudgeVertex(dx, dy) {
  if (!isMovePanelOpen()) return;
  const points = ringOf(movePanel.moveRing);
  const p = points[movePanel.moveVertexIdx];
  if (!p) return;
  points[movePanel.moveVertexIdx] = { x: Math.max(0, p.x + dx), y: Math.max(0, p.y + dy) };
  updateVmpCoord();
  refresh.updateUI();
  refresh.draw();
}

function setStepUnit(unit) {
  movePanel.moveStepUnit = unit;
  byId('vmpStepCm').classList.toggle('active', unit === 'cm');
  byId('vmpStepMm').classList.toggle('active', unit === 'mm');
}

// Y runs up the slope, so "▲" adds.
const ARROWS = { vmpUp: [0, 1], vmpDown: [0, -1], vmpRight: [1, 0], vmpLeft: [-1, 0] };

export function installMovePanel() {
  for (const [id, [ux, uy]] of Object.entries(ARROWS)) {
    bindHoldButton(byId(id), () => nudgeVertex(ux * moveStepValue(), uy * moveStepValue()));
  }
  byId('vmpStepCm').addEventListener('click', () => setStepUnit('cm'));
  byId('vmpStepMm').addEventListener('click', () => setStepUnit('mm'));
  byId('vmpOk').addEventListener('click', closeVertexMovePanel);
  installPanelDrag();
}

// The panel is dragged by its title bar, kept 4 px inside the stage.
let drag = null;

function installPanelDrag() {
  const panel = byId('vmp');
  byId('vmpTitle').addEventListener('mousedown', (evt) => {
    evt.preventDefault();
    evt.stopPropagation();
    const stage = byId('stage').getBoundingClientRect();
    drag = { dx: evt.clientX - stage.left - panel.offsetLeft, dy: evt.clientY - stage.top - panel.offsetTop };
  });
  window.addEventListener('mousemove', (evt) => {
    if (!drag) return;
    const stage = byId('stage').getBoundingClientRect();
    const place = core.panelInsideStage(evt.clientX - stage.left - drag.dx, evt.clientY - stage.top - drag.dy,
      panel.offsetWidth, panel.offsetHeight, stage.width, stage.height);
    panel.style.left = `${place.left}px`;
    panel.style.top = `${place.top}px`;
  });
  window.addEventListener('mouseup', () => { drag = null; });
}
