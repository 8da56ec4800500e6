// The dialog's key handler, on the window in the capture phase right after the
// browser-reaction filter. It acts only while the dialog is the topmost open window: a
// window opened over it from the menu bar gets its own keys (the editor's handler leaves
// every key alone while the dialog is open anyway).
import { anyDialogOpen, isOpen } from '../base/dom.js';
import { addFromTemplate, closeTemplateDialog } from './dialog.js';

const dialogOnTop = () => isOpen('tplBackdrop') && !anyDialogOpen();

function focusables() {
  return [...document.querySelectorAll('#tplDialog button, #tplDialog input')].filter(
    (el) => !el.disabled && el.tabIndex >= 0 && el.offsetParent !== null,
  );
}

// Tab and Shift+Tab go round the dialog's own controls, never to the page below.
function cycleFocus(back) {
  const list = focusables();
  if (list.length === 0) return;
  const at = list.indexOf(document.activeElement);
  const next = at < 0 ? 0 : (at + (back ? -1 : 1) + list.length) % list.length;
  list[next].focus();
  // The browser's own Tab selects a field's text; typing then replaces a remembered value.
  if (list[next] instanceof HTMLInputElement) list[next].select();
}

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
  } else if (event.key === 'Tab') {
    event.preventDefault();
    cycleFocus(event.shiftKey);
  }
  event.stopImmediatePropagation();
}

export function installTemplateKeys() {
  window.addEventListener('keydown', onKey, true);
}
