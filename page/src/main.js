// The page's start, in a fixed order: the filters and the close guard, the listeners (the
// window's key handlers in their order) and the settings, the first empty project (the
// obsolete session store removed), the first drawing, the start-up's project side, then
// the catalogue. The stored materials and the requisites' fields follow the first frame.
import './base/drawing-font.js';
import { installCatalogue, readMaterials } from './catalogue/index.js';
import { coreTables } from './base/core-tables.js';
import { core } from './base/core.js';
import { projectChanged } from './editor/changed.js';
import { installEditor, slopesSnapshot } from './editor/index.js';
import { installView } from './canvas/install.js';
import { closeVertexMovePanel, installMovePanel } from './editor/move-panel.js';
import { editor } from './state/editor.js';
import { drawWhole, resize, worldToScreen } from './canvas/view.js';
import { installSetMaterial } from './layoutview/material.js';
import { installLayoutView, layoutScreenSnapshot } from './layoutview/install.js';
import { installPrint } from './print/print-window.js';
import { projectIsDirty } from './project/title.js';
import { installProject } from './files/install.js';
import { buildRequisites, installRequisites } from './files/requisites.js';
import { startProject, startUp } from './files/startup.js';
import { guardWindowClose } from './files/close-guard.js';
import { askConfirm, installConfirm } from './base/confirm.js';
import { installDialogFocus } from './base/dialog-focus.js';
import { declareGlobal, missingSeams } from './base/seams.js';
import { installFilters } from './shell/filters.js';
import { installCoreFailureNotice } from './base/core-failure.js';
import { installHeader } from './shell/header.js';
import { installShellKeys } from './shell/keys.js';
import { installSpaceHold } from './shell/space-hold.js';
import { installMenu } from './shell/menu.js';
import { showIoStatus } from './base/status.js';
import { installWindows } from './shell/windows.js';
import { installSpecExport } from './spec/export-xlsx.js';
import { installSpec } from './spec/spec-window.js';
import { installTemplateKeys, installTemplates } from './templates/index.js';

// A core call that fails anywhere from here on is said on the status line.
installCoreFailureNotice();
// The browser-reaction filter goes first, then the hold of Space, which must see every
// Space: capture listeners of the window run in the order they were added, and the later
// key handlers may stop a key.
installFilters();
installSpaceHold();
guardWindowClose();
// Tab goes round the window on top before any handler can stop it; the template dialog's
// key handler comes next, before the shell's.
installDialogFocus();
installTemplateKeys();

// The window's key handlers, in this order: the shell's, the question's, the credits
// window's; the editor's listens in the bubble phase.
installMenu();
installShellKeys();
installConfirm();
installWindows();
installHeader();
installView({ beforeViewCommand: () => closeVertexMovePanel() });
installEditor();
installMovePanel();
installTemplates();
installSetMaterial();
installLayoutView();
installRequisites();
installProject();
installSpec();
installSpecExport();
installPrint();

startProject();
// The first drawing: the change hook, the slope list, the controls, the canvas.
projectChanged(resize);

startUp();
// The material catalogue is a scope of its own: these two window functions are its whole
// interface with the page.
declareGlobal('openMaterialWizard', 'catalogue/index.js');
declareGlobal('setRoofMaterial', 'layoutview/material.js');
installCatalogue();

// The shared helpers, for end-to-end tests and diagnostics in the web view's console.
window.tarvexPage = {
  askConfirm,
  showIoStatus,
  projectIsDirty,
  slopes: slopesSnapshot,
  worldToScreen,
  layoutScreen: layoutScreenSnapshot,
  contour: () => JSON.parse(JSON.stringify(editor.currentPoints)),
  missingSeams,
  drawWhole,
  coreTables,
  core,
};
window.__tarvexStarted = true;
// The program's start-up benchmark reads when the started page reached the screen. The work
// the first frame does not show follows it; `__tarvexSettled` tells the tests it is done.
requestAnimationFrame(() => {
  performance.mark('tarvex-first-frame');
  setTimeout(() => {
    readMaterials();
    buildRequisites();
    window.__tarvexSettled = true;
  });
});
