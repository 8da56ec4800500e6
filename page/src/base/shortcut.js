// The letter of a Ctrl shortcut, one rule for every shortcut of the program. A key that types
// a Latin letter is that letter wherever the layout puts it; a key that types none (the
// Russian layout types "я" on the key of Z) counts as the Latin letter of its position. So
// Ctrl+S, Ctrl+O, Ctrl+P, Ctrl+Z and Ctrl+Y work in every keyboard layout.

// Ctrl stands for Ctrl or Meta without Alt: AltGr arrives as Ctrl with Alt and types a
// character, it is no shortcut.
export const ctrlHeld = (event) => (event.ctrlKey || event.metaKey) && !event.altKey;

const LATIN = /^[a-z]$/;
const POSITION = /^Key([A-Z])$/;

// The shortcut's lower-case Latin letter, or null when the key is no Ctrl shortcut.
export function shortcutLetter(event) {
  if (!ctrlHeld(event)) return null;
  const typed = (event.key ?? '').toLowerCase();
  if (LATIN.test(typed)) return typed;
  const position = POSITION.exec(event.code ?? '');
  return position ? position[1].toLowerCase() : null;
}
