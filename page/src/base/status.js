// The side panel's status line, on which each message stays four seconds from its own
// arrival, an error that a newer message displaces stays above it as long, and so does any
// message that an error displaces; and the status lines of windows, which keep theirs
// until the next.
import { byId } from './dom.js';

const STATUS_MS = 4000;
// Errors kept above the newest message; more would push the slope list far down.
const EARLIER_MAX = 3;
let clearTimer = null;

// A failure's text for a message: an error's own message, or what was thrown.
export const errorText = (error) => String(error?.message ?? error);

// An error still on the line when the next message comes stays readable above it until the
// line clears: messages often come together (at the start, an error and then the start-up
// file's report), and the error is the one that must not go unread. A message that an
// error follows stays too: the error would otherwise take away, within milliseconds, the
// report it belongs beside (the opened project, then its unreadable recovery copy).
function keepEarlier(line, next, nextIsError) {
  const earlier = byId('ioEarlier');
  for (const entry of [...earlier.children]) if (entry.textContent === next) entry.remove();
  const text = line.textContent;
  if (!(line.classList.contains('error') || nextIsError) || text === '' || text === next) return;
  if ([...earlier.children].some((entry) => entry.textContent === text)) return;
  const entry = document.createElement('div');
  entry.textContent = text;
  entry.classList.toggle('error', line.classList.contains('error'));
  earlier.append(entry);
  while (earlier.children.length > EARLIER_MAX) earlier.firstElementChild.remove();
}

function clearStatus() {
  byId('ioStatus').textContent = '';
  byId('ioEarlier').textContent = '';
}

export function showIoStatus(text, isError) {
  const line = byId('ioStatus');
  keepEarlier(line, text, isError === true);
  line.textContent = text;
  line.classList.toggle('error', isError === true);
  clearTimeout(clearTimer);
  clearTimer = setTimeout(clearStatus, STATUS_MS);
}

// A window's status line `id`: the text, in the error style when `isError` is true.
export function showWindowStatus(id, text, isError) {
  const line = byId(id);
  line.className = isError ? 'status error' : 'status';
  line.textContent = text;
}
