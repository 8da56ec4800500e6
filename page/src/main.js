// The page's start: wires the frame, then draws the first screen.
import './catalogue/index.js';
import { installEditor, slopesSnapshot } from './editor/index.js';
import { installView } from './editor/install.js';
import { session } from './editor/session-hooks.js';
import { resize, worldToScreen } from './editor/view.js';
import { installSetMaterial } from './layout/material.js';
import { askConfirm, installConfirm } from './shell/confirm.js';
import { installHeader, updateModeSwitch } from './shell/header.js';
import { installMenu } from './shell/menu.js';
import { projectIsDirty } from './project/files.js';
import { installProject } from './project/install.js';
import { installRequisites } from './project/requisites.js';
import { startProject, startUp } from './project/startup.js';
import { refresh } from './refresh.js';
import { showIoStatus } from './shell/status.js';
import { installWindows } from './shell/windows.js';
import { installSpecExport } from './spec/export-xlsx.js';
import { installSpec } from './spec/spec-window.js';

// Key handlers run in the order they are installed: the requisites' drop-downs, the
// shell's, the question's, the credits window's.
installRequisites();
installMenu();
installConfirm();
installWindows();
installHeader();
installView({ beforeViewCommand: () => session.closeVertexMovePanel() });
installEditor();
installSetMaterial();
installProject();
installSpec();
installSpecExport();
startProject();
refresh.renderList();
refresh.updateUI();
updateModeSwitch();
resize();

// The shared helpers, for end-to-end tests and diagnostics in the web view's console.
window.tarvexPage = { askConfirm, showIoStatus, projectIsDirty, slopes: slopesSnapshot, worldToScreen };
window.__tarvexStarted = true;
startUp();
