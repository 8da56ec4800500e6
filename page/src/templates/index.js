// Starts the templates: the palette and the dimensions dialog.
import { installDialog, openHoleTemplateDialog, openTemplateDialog } from './dialog.js';
import { setRefreshHooks } from '../base/refresh.js';
import { installPalette, renderPalette } from './palette.js';

export { installTemplateKeys } from './keys.js';

export function installTemplates() {
  installDialog();
  installPalette({ openTemplateDialog, openHoleTemplateDialog });
  setRefreshHooks({ renderPalette });
}
