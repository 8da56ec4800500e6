// Starts the templates: the palette and the dimensions dialog.
import { installDialog, openHoleTemplateDialog, openTemplateDialog } from './dialog.js';
import { installPalette } from './palette.js';

export { installTemplateKeys } from './keys.js';

export function installTemplates() {
  installDialog();
  installPalette({ openTemplateDialog, openHoleTemplateDialog });
}
