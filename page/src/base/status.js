// The side panel's status line: each message stays four seconds from its own arrival.
import { byId } from './dom.js';

const STATUS_MS = 4000;
let clearTimer = null;

export function showIoStatus(text, isError) {
  const line = byId('ioStatus');
  line.textContent = text;
  line.classList.toggle('error', isError === true);
  clearTimeout(clearTimer);
  clearTimer = setTimeout(() => { line.textContent = ''; }, STATUS_MS);
}
