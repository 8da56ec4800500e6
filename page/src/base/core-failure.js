// The one place where a failed core call is said. A call that throws ends the action that
// made it (a command, a key, a click) before it changes anything more; the failure reaches
// the window unhandled, and is put on the status line in the error look, so the person
// knows the action did not happen and can go on working.
import { CoreFailure } from './core.js';
import { showIoStatus } from './status.js';

function sayFailure(event, error) {
  if (!(error instanceof CoreFailure)) return;
  event.preventDefault();
  showIoStatus(error.message, true);
}

export function installCoreFailureNotice() {
  window.addEventListener('error', (event) => sayFailure(event, event.error));
  window.addEventListener('unhandledrejection', (event) => sayFailure(event, event.reason));
}
