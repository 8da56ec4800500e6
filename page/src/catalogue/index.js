// The material catalogue and its wizard. They keep to their own scope and meet the rest of
// the page only through `window.openMaterialWizard()` and `window.setRoofMaterial(...)`.
import { wizard } from './state.js';
import { applyFactoryCatalog, loadCatalog, loadMaker } from './storage.js';
import { installWizard, openWizard } from './wizard.js';

// Installs the factory catalogue on the first start, or the newer factory entries after an
// update; nothing else at start-up waits for it.
export function installCatalogue() {
  wizard.catalog = applyFactoryCatalog(loadCatalog());
  wizard.currentMaker = loadMaker();
  installWizard();
  window.openMaterialWizard = openWizard;
}
