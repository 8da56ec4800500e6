// The canvas's mouse and the window's keys on the layout screen: pan, sheet picking, the
// layout's undo and redo, and deleting the picked sheets.
import { endPan, getScreenPos, isPanning, panTo, startPan } from '../editor/view.js';
import { redoLayout, undoLayout } from '../layout/history.js';
import { layout } from '../layout/state.js';
import { byId, anyDialogOpen } from '../shell/dom.js';
import { clearPick, endBand, moveBand, startBand } from './picking.js';

const LEFT = 0;
const MIDDLE = 1;

let spaceHeld = false;

const onLayoutScreen = () => layout.appMode === 'layout';

export function layoutMouseDown(evt) {
  const at = getScreenPos(evt);
  if (evt.button === MIDDLE || (evt.button === LEFT && spaceHeld)) {
    evt.preventDefault();
    startPan(at.x, at.y);
    return;
  }
  if (evt.button === LEFT) startBand(at.x, at.y);
}

export function layoutMouseMove(evt) {
  const at = getScreenPos(evt);
  if (isPanning()) panTo(at.x, at.y);
  else moveBand(at.x, at.y);
}

export function layoutMouseUp(evt) {
  if (isPanning()) {
    if (evt.button === LEFT || evt.button === MIDDLE) endPan();
    return;
  }
  endBand(evt.button);
}

// A key typed into an input (other than a check box), a text area or a drop-down.
function fromTextField(evt) {
  const el = evt.target;
  if (!(el instanceof Element)) return false;
  if (el.tagName === 'INPUT') return el.type !== 'checkbox';
  return el.tagName === 'TEXTAREA' || el.tagName === 'SELECT';
}

function undoRedo(evt) {
  if (!(evt.ctrlKey || evt.metaKey)) return false;
  const letter = evt.key.toLowerCase();
  if (letter === 'z') (evt.shiftKey ? redoLayout : undoLayout)();
  else if (letter === 'y') redoLayout();
  else return false;
  return true;
}

// Nothing acts behind an open window: the keys there belong to it.
const windowOpen = () => anyDialogOpen() || byId('tplBackdrop')?.classList.contains('open');

export function layoutKeyDown(evt) {
  if (!onLayoutScreen() || windowOpen()) return;
  if (evt.key === 'Escape') {
    clearPick();
    return;
  }
  if (fromTextField(evt)) return;
  if (undoRedo(evt)) {
    evt.preventDefault();
    evt.stopPropagation();
    return;
  }
  if ((evt.key === 'Delete' || evt.key === 'Backspace') && layout.selectedSheets.size > 0) {
    evt.preventDefault();
    byId('spDelete').click();
  }
}

export function installLayoutInput() {
  const canvas = byId('canvas');
  canvas.addEventListener('mousedown', (evt) => { if (onLayoutScreen()) layoutMouseDown(evt); });
  canvas.addEventListener('mousemove', (evt) => { if (onLayoutScreen()) layoutMouseMove(evt); });
  canvas.addEventListener('mouseup', (evt) => { if (onLayoutScreen()) layoutMouseUp(evt); });
  window.addEventListener('keydown', layoutKeyDown);
  window.addEventListener('keydown', (evt) => { if (evt.code === 'Space') spaceHeld = true; });
  window.addEventListener('keyup', (evt) => { if (evt.code === 'Space') spaceHeld = false; });
}
