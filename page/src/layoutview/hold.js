// Hold-to-repeat keys of the sheet panel: one run on the press, the next 650 ms later,
// then every 50 ms, until a release anywhere, a loss of focus, or a run that moved nothing.
const REPEAT_DELAY_MS = 600;
const REPEAT_EVERY_MS = 50;

let spHoldStop = null;

export function stopHold() {
  const stop = spHoldStop;
  spHoldStop = null;
  if (stop) stop();
}

function startHold(fn) {
  stopHold();
  if (fn() === false) return;
  let interval = null;
  const delay = setTimeout(() => {
    interval = setInterval(() => {
      if (fn() === false) stopHold();
    }, REPEAT_EVERY_MS);
  }, REPEAT_DELAY_MS);
  spHoldStop = () => {
    clearTimeout(delay);
    clearInterval(interval);
  };
}

// Greyed keys carry `is-off` and are never disabled: a disabled key would never see the
// release, and its repeat would never stop.
export function bindHold(el, fn) {
  el.addEventListener('mousedown', (event) => {
    if (el.classList.contains('is-off')) return;
    event.preventDefault();
    event.stopPropagation();
    startHold(fn);
  });
}

// Four independent signals end a repeat, so none is ever left running.
export function installHoldStops() {
  for (const type of ['mouseup', 'pointerup', 'pointercancel', 'blur']) window.addEventListener(type, stopHold);
}
