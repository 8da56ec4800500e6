// Small DOM helpers shared by the shell.
export const byId = (id) => document.getElementById(id);

export const openOverlay = (id) => byId(id).classList.add('open');
export const closeOverlay = (id) => byId(id).classList.remove('open');
export const isOpen = (id) => byId(id).classList.contains('open');

// A dialog is open while any overlay of the shared frame carries `open`.
export const anyDialogOpen = () => document.querySelector('.backdrop.open') !== null;
