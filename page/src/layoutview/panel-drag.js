// Dragging the sheet panel by its title strip, kept 4 px inside the stage.
import { byId } from '../base/dom.js';

const INSET_PX = 4;

let grab = null;

const stageRect = () => byId('stage').getBoundingClientRect();

// The lower limit wins when the stage is too narrow for the panel.
const within = (value, room) => Math.max(INSET_PX, Math.min(value, room - INSET_PX));

function onPress(event) {
  event.preventDefault();
  event.stopPropagation();
  const panelEl = byId('sheetPanel');
  const stage = stageRect();
  grab = {
    dx: event.clientX - stage.left - panelEl.offsetLeft,
    dy: event.clientY - stage.top - panelEl.offsetTop,
  };
  panelEl.style.right = 'auto';
}

function onMove(event) {
  if (!grab) return;
  const panelEl = byId('sheetPanel');
  const stage = stageRect();
  const left = within(event.clientX - stage.left - grab.dx, stage.width - panelEl.offsetWidth);
  const top = within(event.clientY - stage.top - grab.dy, stage.height - panelEl.offsetHeight);
  panelEl.style.left = `${left}px`;
  panelEl.style.top = `${top}px`;
}

export function installPanelDrag() {
  byId('sheetPanelTitle').addEventListener('mousedown', onPress);
  window.addEventListener('mousemove', onMove);
  window.addEventListener('mouseup', () => { grab = null; });
}
