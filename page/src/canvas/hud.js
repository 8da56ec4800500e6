// The cursor readout in the editor's toolbar.
import { view } from './view.js';

const coordinate = (value) => (view.hasMouse ? value.toFixed(3) : '—');

export function updateHud() {
  const hud = document.getElementById('hud');
  hud.textContent = `x=${coordinate(view.mouseWorld.x)}\u00a0\u00a0y=${coordinate(view.mouseWorld.y)}`;
}
