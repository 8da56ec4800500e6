// Starts the slope editor and its list: the toolbar, the lock guard, the canvas's mouse
// and keys, the editor's layers of the frame, and the hooks other areas call.
import { paintLayoutScreen } from '../layoutview/install.js';
import { setRefreshHooks } from '../base/refresh.js';
import { findSkat, slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';
import { tplDialogOpen } from '../state/templates.js';
import { installDelPop } from '../slopelist/del-pop.js';
import { installSkatTools } from './slope-tools.js';
import { projectChanged } from './changed.js';
import { leaveEditorDrawing } from './commands.js';
import { digestOf } from '../base/digest.js';
import { isHoleDragging } from './hole-drag.js';
import { sessionHover } from './hole-session-draw.js';
import { installKeys } from './keys.js';
import { installLockGuard } from './lock-guard.js';
import { installMouse } from './mouse.js';
import { closeVertexMovePanel } from './move-panel.js';
import { paintContour, paintContourPointer } from './paint-contour.js';
import { paintSlope } from './paint-slope.js';
import { editor, isEditorScreen } from '../state/editor.js';
import { installToolbar } from './toolbar.js';
import { placeModeBadge } from './ui.js';
import { isPanning, setViewHooks, skatFramePoints } from '../canvas/view.js';

const outlineOf = (id) => findSkat(id)?.points ?? null;

// What "Сбросить вид" frames: the slope on the layout screen, an edited contour, the
// openings session's slope, or the selected slope when no contour is on the canvas.
function framePoints() {
  if (!isEditorScreen()) {
    const shown = findSkat(layout.layoutSkatId);
    return shown ? skatFramePoints(shown) : null;
  }
  if (editor.editingId !== null && editor.currentPoints.length > 0) return editor.currentPoints;
  if (editor.drawingHoleFor !== null) return outlineOf(editor.drawingHoleFor);
  if (editor.currentPoints.length === 0 && editor.selectedId !== null) return outlineOf(editor.selectedId);
  return null;
}

function paint(ctx) {
  if (!isEditorScreen()) {
    paintLayoutScreen(ctx);
    return;
  }
  paintSlope(ctx);
  paintContour(ctx);
}

function paintPointer(ctx) {
  return isEditorScreen() && paintContourPointer(ctx);
}

// A drag or a pan changes the scene with every move: keeping it would only add a copy.
const sceneMoves = () => editor.draggingVertexIdx >= 0 || isHoleDragging() || isPanning();

// Everything `paint` draws in the editor from, as a digest (digest.js): the working state
// (the typed length shows only among the pointer's marks), the shown slope and the edited
// one; apart, the working opening under the cursor. The template dialog's outlines are not
// kept.
function sceneKey() {
  if (!isEditorScreen() || tplDialogOpen || sceneMoves()) return null;
  const shown = findSkat(editor.drawingHoleFor ?? editor.selectedId);
  const edited = editor.editingId !== null ? findSkat(editor.editingId) : null;
  return { text: digestOf([{ ...editor, lengthInput: null }, shown, edited]), hover: sessionHover() };
}

// The set on screen's slopes as stored, for end-to-end tests and diagnostics.
export function slopesSnapshot() {
  return JSON.parse(JSON.stringify(slopes.polygons.map((skat) => {
    const copy = { id: skat.id, points: skat.points, color: skat.color };
    if (skat.holes) copy.holes = skat.holes;
    return copy;
  })));
}

export function installEditor() {
  setViewHooks({ framePoints, paint, paintPointer, sceneKey });
  setRefreshHooks({ projectChanged, leaveEditorDrawing, closeVertexMovePanel });
  installToolbar();
  installLockGuard();
  installMouse();
  installKeys();
  installSkatTools();
  installDelPop();
  window.addEventListener('resize', placeModeBadge);
}
