// A button that acts once on press and, while held, again and again: one step at once,
// then one every REPEAT_MS from HOLD_DELAY_MS after the press. One hold at a time; it
// ends on any release anywhere in the window and when the window loses focus.
const HOLD_DELAY_MS = 1500;
const REPEAT_MS = 50;

let activeHoldStop = null;

export function stopActiveHold() {
  if (activeHoldStop) activeHoldStop();
}

// Releases are heard in the capture phase, so a handler that stops one cannot keep the
// repeat going; the window's own blur only in the target phase (not a field's blur).
const RELEASES = ['mouseup', 'pointerup', 'pointercancel'];

function startHold(step) {
  stopActiveHold();
  step();
  let repeat = null;
  const delay = setTimeout(() => { repeat = setInterval(step, REPEAT_MS); }, HOLD_DELAY_MS);
  const stop = () => {
    clearTimeout(delay);
    clearInterval(repeat);
    for (const type of RELEASES) window.removeEventListener(type, stop, true);
    window.removeEventListener('blur', stop);
    if (activeHoldStop === stop) activeHoldStop = null;
  };
  for (const type of RELEASES) window.addEventListener(type, stop, true);
  window.addEventListener('blur', stop);
  activeHoldStop = stop;
}

// Any mouse button steps; nothing behind the button sees the press.
export function bindHoldButton(button, step) {
  button.addEventListener('mousedown', (evt) => {
    evt.preventDefault();
    evt.stopPropagation();
    startHold(step);
  });
}
