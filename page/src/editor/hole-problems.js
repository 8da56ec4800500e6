// What is wrong with the openings session's working copy: each working opening's problem
// and the one line that sums them up, read by the editor's controls and the session's layer.
import { core } from '../base/core.js';
import { rememberLast } from '../canvas/last-call.js';
import { editor } from '../state/editor.js';
import { findSkat } from '../state/slopes.js';

// The slope whose openings are being edited, or null outside a session.
export const sessionSkat = () => (editor.holeSession ? findSkat(editor.holeSession.skatId) : null);

// The checks depend only on the slope's outline and the working copy, which most frames
// (the cursor moving over the canvas) leave as they were.
const holeProblems = rememberLast((points, holes) => core.sessionHoleProblems(points, holes));

export function sessionHoleProblems() {
  const skat = sessionSkat();
  if (!skat) return [];
  return [...holeProblems(skat.points, editor.holeSession.holes)];
}

export function sessionErrorText(problems = sessionHoleProblems()) {
  return editor.holeSession ? core.sessionErrorText(editor.holeSession.holes, problems) : '';
}
