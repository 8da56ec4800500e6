// The openings session meets the editor's controls here: `updateUI` shows the session's
// error, and the session's module imports `ui.js`. The session installs it with
// setSessionHooks (`seams.js`); everything else of the session and the vertex move panel
// the editor imports directly.
import { declareSeams } from '../base/seams.js';

const seams = declareSeams('session', {
  // The badge's and the save tooltip's text: "" while every working opening is sound.
  sessionErrorText: 'editor/hole-session-install.js',
});

export const session = seams.table;
export const setSessionHooks = seams.install;
