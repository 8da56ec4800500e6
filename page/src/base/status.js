// The side panel's status line, on which each message stays four seconds from its own
// arrival, and the status lines of windows, which keep theirs until the next.
import { byId } from './dom.js';

const STATUS_MS = 4000;
let clearTimer = null;

// A failure's text for a message: an error's own message, or what was thrown.
export const errorText = (error) => String(error?.message ?? error);

export function showIoStatus(text, isError) {
  const line = byId('ioStatus');
  line.textContent = text;
  line.classList.toggle('error', isError === true);
  clearTimeout(clearTimer);
  clearTimer = setTimeout(() => { line.textContent = ''; }, STATUS_MS);
}

// A window's status line `id`: the text, in the error style when `isError` is true.
export function showWindowStatus(id, text, isError) {
  const line = byId(id);
  line.className = isError ? 'status error' : 'status';
  line.textContent = text;
}
