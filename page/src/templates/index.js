// Starts the templates: the palette, the dimensions dialog and the hooks the editor and
// the shell call.
import { setRefreshHooks } from '../refresh.js';
import { installDialog, openHoleTemplateDialog, openTemplateDialog } from './dialog.js';
import { paintTemplateOpening, paintTemplateSlope } from './ghost.js';
import { installPalette, renderPalette } from './palette.js';
import { tplDialogOpen } from './state.js';

export { installTemplateKeys } from './keys.js';

export function installTemplates() {
  installDialog();
  setRefreshHooks({
    tplDialogOpen: () => tplDialogOpen,
    renderPalette,
    paintTemplateSlope,
    paintTemplateOpening,
  });
  installPalette({ openTemplateDialog, openHoleTemplateDialog });
}
