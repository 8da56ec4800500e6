// Small DOM helpers shared by the shell.
import { closeDialog, openDialog } from './dialog-focus.js';

export const byId = (id) => document.getElementById(id);

// Every window opens and closes here, so the keyboard follows the window on top.
export const openOverlay = (id) => openDialog(byId(id));
export const closeOverlay = (id) => closeDialog(byId(id));
export const isOpen = (id) => byId(id).classList.contains('open');

// A dialog is open while any overlay of the shared frame carries `open`.
export const anyDialogOpen = () => document.querySelector('.backdrop.open') !== null;
