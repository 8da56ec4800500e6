// The view's own controls and the layout's redraw: the zoom and reset buttons, the wheel, and redrawing once the
// drawing font has been decoded.
import { drawingFontLoaded } from '../base/drawing-font.js';
import { setRefreshHooks } from '../base/refresh.js';
import { updateHud } from './hud.js';
import { draw, onCanvasWheel, resetView, resize, zoomAtCenter } from './view.js';

const viewCommands = {
  btnZoomOut: () => zoomAtCenter(1 / 1.3),
  btnZoomIn: () => zoomAtCenter(1.3),
  btnResetView: () => { resetView(); draw(); },
};

// `beforeViewCommand` lets the vertex move panel close itself first.
export function installView({ beforeViewCommand = () => {} } = {}) {
  setRefreshHooks({ draw });
  for (const [id, run] of Object.entries(viewCommands)) {
    document.getElementById(id).addEventListener('click', () => { beforeViewCommand(); run(); });
  }
  document.getElementById('canvas').addEventListener('wheel', (evt) => {
    evt.preventDefault();
    onCanvasWheel(evt);
  }, { passive: false });
  window.addEventListener('resize', resize);
  updateHud();
  // A font that cannot be decoded leaves the labels in the fallback fonts they were first
  // drawn in; a failing redraw is a fault of its own and is not hidden here.
  drawingFontLoaded.then(() => draw(), () => {});
}
