// The page's start: wires the frame, then draws the first screen.
import './catalogue/index.js';
import { installView } from './editor/install.js';
import { resize } from './editor/view.js';
import { installConfirm } from './shell/confirm.js';
import { installSetMaterial } from './layout/material.js';
import { installHeader, updateModeSwitch } from './shell/header.js';
import { installMenu } from './shell/menu.js';
import { installWindows } from './shell/windows.js';

// Key handlers run in the order they are installed: the shell's, the question's, the
// credits window's.
installMenu();
installConfirm();
installWindows();
installHeader();
installView();
installSetMaterial();
updateModeSwitch();
resize();

window.__tarvexStarted = true;
