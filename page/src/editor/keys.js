// The editor's key handler (window, bubble phase): a typed edge length, Space for the pan,
// Esc, and on the layout screen undo, redo and the deletion of picked sheets. It does
// nothing while a window is open over the page: those keys belong to the window.
import { core } from '../base/core.js';
import { clearPick } from '../layoutview/picking.js';
import { redoLayout, undoLayout } from '../layout/history.js';
import { layout } from '../state/layout.js';
import { dialogOpen } from '../shell/busy.js';
import { byId } from '../base/dom.js';
import { shortcutLetter } from '../base/shortcut.js';
import { cancelDrawing } from './commands.js';
import { closeVertexMovePanel } from './move-panel.js';
import { clearContour, editor, isEditorScreen } from '../state/editor.js';
import { editorChanged } from './changed.js';
import { updateUI } from './ui.js';
import { draw, view } from '../canvas/view.js';

// The Space key held down (by key position): a left press then pans.
export const keyState = { spaceHeld: false };

const typingActive = () => isEditorScreen() && !editor.currentClosed && editor.currentPoints.length > 0 && view.hasMouse;

function commitTypedLength() {
  const pts = editor.currentPoints;
  const target = core.pendingTarget(pts, false, view.mouseWorld);
  const placed = core.typedLengthVertex(pts, target, editor.lengthInput);
  if (!placed) return;
  pts.push(placed);
  editor.lengthInput = null;
  updateUI();
}

// True when the key went into the entry.
function typedKey(event) {
  const key = event.key;
  const entry = editor.lengthInput;
  if (/^[0-9]$/.test(key)) editor.lengthInput = (entry ?? '') + key;
  else if ((key === '.' || key === ',') && entry !== null) editor.lengthInput = entry.includes('.') ? entry : `${entry}.`;
  else if (entry === null) return false;
  else if (key === 'Backspace') editor.lengthInput = entry.length > 1 ? entry.slice(0, -1) : null;
  else if (key === 'Enter') commitTypedLength();
  else if (key === 'Escape') editor.lengthInput = null;
  else return false;
  return true;
}

function onEscape() {
  if (!isEditorScreen()) {
    clearPick();
  } else if (editor.moveVertexIdx !== null) {
    closeVertexMovePanel();
  } else if (editor.holeSession) {
    if (editor.currentPoints.length === 0) return;
    clearContour();
    editorChanged();
  } else if (editor.editingId === null) {
    cancelDrawing();
  }
}

const isTextField = (target) => target instanceof Element
  && (target.matches('textarea, select, [contenteditable=""], [contenteditable="true"]')
    || (target.matches('input') && target.type !== 'checkbox'));

// Undo, redo and the deletion of picked sheets: true when the key was taken.
function layoutKey(event) {
  if (isTextField(event.target)) return false;
  const letter = shortcutLetter(event);
  if (letter === 'z' || letter === 'y') {
    if (letter === 'y' || event.shiftKey) redoLayout();
    else undoLayout();
    return true;
  }
  if ((event.key === 'Delete' || event.key === 'Backspace') && layout.selectedSheets.size > 0) {
    byId('spDelete').click();
    return true;
  }
  return false;
}

function onKeyDown(event) {
  if (dialogOpen()) return;
  const plain = !event.ctrlKey && !event.metaKey && !event.altKey;
  if (plain && typingActive() && typedKey(event)) {
    event.preventDefault();
    event.stopPropagation();
    draw();
    return;
  }
  if (event.code === 'Space') {
    keyState.spaceHeld = true;
    return;
  }
  if (event.key === 'Escape') {
    onEscape();
    return;
  }
  if (!isEditorScreen() && layoutKey(event)) {
    event.preventDefault();
    event.stopPropagation();
  }
}

function onKeyUp(event) {
  if (event.code === 'Space') keyState.spaceHeld = false;
}

export function installKeys() {
  window.addEventListener('keydown', onKeyDown);
  window.addEventListener('keyup', onKeyUp);
}
