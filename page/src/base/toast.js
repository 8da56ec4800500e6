// The red note over the canvas that explains a refused action. One timer: a new toast
// replaces the text and restarts the time.
import { byId } from './dom.js';

let hideTimer = null;

export function showToast(text, ms = 3200) {
  const toast = byId('toast');
  toast.textContent = text;
  toast.classList.add('show');
  clearTimeout(hideTimer);
  hideTimer = setTimeout(() => toast.classList.remove('show'), ms);
}
