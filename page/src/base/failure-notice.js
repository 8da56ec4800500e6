// A failure that may repeat, said on the status line once for each run of failures: at the
// first of them, and again only after a success has ended the run.
import { showIoStatus } from './status.js';

// `textOf(error)` words the failure.
export function failureNotice(textOf) {
  let failing = false;
  return {
    failed(error) {
      if (!failing) showIoStatus(textOf(error), true);
      failing = true;
    },
    passed() {
      failing = false;
    },
  };
}
