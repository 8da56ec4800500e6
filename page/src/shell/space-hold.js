// Space held down presses the focused control at most once. The browser presses a button or
// a tick on the release of a Space whose press it saw, and the X keyboard's repeat may
// deliver a held key as releases and presses in the middle of the hold, each pair of which
// the browser takes for one more press. So a press of Space within PAIR_MS of its release
// continues the hold, and only the hold's first release may press the control: the later
// presses and releases of the hold, and every repeat, have their defaults cancelled. The
// times are the platform's, which a busy page does not delay: a pair's two events carry one,
// and no finger releases and presses a key again so fast. Space typed into a text field is
// left alone.
const PAIR_MS = 30;

const PRESSABLE = 'button, input[type="checkbox"], input[type="radio"], input[type="button"], '
  + 'input[type="submit"], input[type="reset"], input[type="file"], input[type="color"], summary';

const hold = { released: false, releasedAt: -Infinity };

const pressable = (target) => target instanceof Element && target.matches(PRESSABLE);

function onKeyDown(event) {
  if (event.code !== 'Space') return;
  const paired = hold.released && Math.abs(event.timeStamp - hold.releasedAt) < PAIR_MS;
  if (!event.repeat && !paired) hold.released = false;
  if ((event.repeat || hold.released) && pressable(event.target)) event.preventDefault();
}

function onKeyUp(event) {
  if (event.code !== 'Space') return;
  if (hold.released && pressable(event.target)) event.preventDefault();
  hold.released = true;
  hold.releasedAt = event.timeStamp;
}

// Before any handler that may stop a key: the hold must see every Space.
export function installSpaceHold() {
  window.addEventListener('keydown', onKeyDown, true);
  window.addEventListener('keyup', onKeyUp, true);
}
