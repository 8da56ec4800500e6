// Plugs the vertex move panel and the openings session into the editor.
import { sessionErrorText } from './hole-session.js';
import { installMovePanel } from './move-panel.js';
import { setSessionHooks } from './session-hooks.js';

export function installHoleSession() {
  installMovePanel();
  setSessionHooks({ sessionErrorText });
}
