// The page's start: wires the frame, then draws the first screen.
import './catalogue/index.js';
import { installEditor, slopesSnapshot } from './editor/index.js';
import { installHoleSession } from './editor/hole-session-install.js';
import { installView } from './editor/install.js';
import { updateUI } from './editor/ui.js';
import { session } from './editor/session-hooks.js';
import { editor } from './editor/state.js';
import { resize, worldToScreen } from './editor/view.js';
import { installSetMaterial } from './layout/material.js';
import { askConfirm, installConfirm } from './shell/confirm.js';
import { installHeader, updateModeSwitch } from './shell/header.js';
import { installMenu } from './shell/menu.js';
import { showIoStatus } from './shell/status.js';
import { installWindows } from './shell/windows.js';
import { installSpecExport } from './spec/export-xlsx.js';
import { installSpec } from './spec/spec-window.js';
import { renderList } from './slopelist/list.js';

// Key handlers run in the order they are installed: the shell's, the question's, the
// credits window's.
installMenu();
installConfirm();
installWindows();
installHeader();
installView({ beforeViewCommand: () => session.closeVertexMovePanel() });
installEditor();
installHoleSession();
installSetMaterial();
installSpec();
installSpecExport();
updateModeSwitch();
renderList();
updateUI();
resize();

// The shared helpers, for end-to-end tests and diagnostics in the web view's console.
window.tarvexPage = {
  askConfirm,
  showIoStatus,
  slopes: slopesSnapshot,
  worldToScreen,
  contour: () => JSON.parse(JSON.stringify(editor.currentPoints)),
};
window.__tarvexStarted = true;
