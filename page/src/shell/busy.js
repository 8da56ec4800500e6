// What the shell asks before a shortcut or a close acts: whether a window lies over the
// page, and whether closing now would lose work.
import { lockKind } from '../state/editor.js';
import { projectIsDirty } from '../project/title.js';
import { tplDialogOpen } from '../state/templates.js';
import { anyDialogOpen } from '../base/dom.js';

// Any overlay of the shared frame, or the template dialog, which has a frame of its own.
export const dialogOpen = () => anyDialogOpen() || tplDialogOpen;

// An outline being drawn or edited, or an openings session, is work too: a clean project
// may still hold it.
export const unsavedWork = () => projectIsDirty() || lockKind() !== null;
