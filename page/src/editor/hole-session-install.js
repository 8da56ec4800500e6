// Wires the vertex move panel and hands the openings session's end to the other areas.
import { setRefreshHooks } from '../refresh.js';
import { endHoleSession } from './hole-session.js';
import { installMovePanel } from './move-panel.js';

export function installHoleSession() {
  installMovePanel();
  setRefreshHooks({ endHoleSession });
}
