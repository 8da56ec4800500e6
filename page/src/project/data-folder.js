// The program's data folder, asked of the host once: the recovery copies and the shared
// settings both live there, and a start should not ask twice.
import { errorText } from '../base/status.js';
import { desktop } from './desktop.js';

let asked = null;

// Resolves to { folder } or, when there is none, { folder: null, why } with the reason in
// words the status line can give.
export function dataFolder() {
  asked ??= desktop().core.invoke('app_data_folder', {}).then(
    (folder) => (typeof folder === 'string' && folder ? { folder } : { folder: null, why: 'у программы нет папки данных' }),
    (error) => ({ folder: null, why: `не удалось создать папку данных программы: ${errorText(error)}` }),
  );
  return asked;
}
