// The page's start: wires the frame, then draws the first screen.
import './catalogue/index.js';
import { installView } from './editor/install.js';
import { resize } from './editor/view.js';
import { installSetMaterial } from './layout/material.js';
import { askConfirm, installConfirm } from './shell/confirm.js';
import { installHeader, updateModeSwitch } from './shell/header.js';
import { installMenu } from './shell/menu.js';
import { showIoStatus } from './shell/status.js';
import { installWindows } from './shell/windows.js';
import { installSpecExport } from './spec/export-xlsx.js';
import { installSpec } from './spec/spec-window.js';
import { installPrint } from './print/print-window.js';

// Key handlers run in the order they are installed: the shell's, the question's, the
// credits window's.
installMenu();
installConfirm();
installWindows();
installHeader();
installView();
installSetMaterial();
installSpec();
installSpecExport();
installPrint();
updateModeSwitch();
resize();

// The shared helpers, for end-to-end tests and diagnostics in the web view's console.
window.tarvexPage = { askConfirm, showIoStatus };
window.__tarvexStarted = true;
