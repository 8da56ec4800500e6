// The dialog's key handler, on the window in the capture phase right after the
// browser-reaction filter. It acts only while the dialog is the topmost open window: a
// window opened over it from the menu bar gets its own keys (the editor's handler leaves
// every key alone while the dialog is open anyway). Tab has already been moved round the
// dialog's own controls (`base/dialog-focus.js`).
import { anyDialogOpen, isOpen } from '../base/dom.js';
import { addFromTemplate, closeTemplateDialog } from './dialog.js';

const dialogOnTop = () => isOpen('tplBackdrop') && !anyDialogOpen();

// Enter does what a click on a focused button does; in a field, or on OK, it adds.
function enter(target) {
  if (target instanceof HTMLButtonElement && target.id !== 'tdOk' && target.closest('#tplDialog')) {
    target.click();
    return;
  }
  addFromTemplate();
}

function onKey(event) {
  if (!dialogOnTop()) return;
  if (event.key === 'Escape') {
    event.preventDefault();
    closeTemplateDialog();
  } else if (event.key === 'Enter') {
    event.preventDefault();
    enter(event.target);
  }
  event.stopImmediatePropagation();
}

export function installTemplateKeys() {
  window.addEventListener('keydown', onKey, true);
}
