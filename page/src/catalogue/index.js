// The material catalogue and its wizard. They keep to their own scope and meet the rest of
// the page only through `window.openMaterialWizard()` and `window.setRoofMaterial(...)`.
import { wizard } from './state.js';
import { applyFactoryCatalog, loadCatalog, loadMaker } from './storage.js';
import { installWizard, openWizard } from './wizard.js';

let materialsRead = false;

// Reads the stored catalogue and installs the factory catalogue on the first start, or the
// newer factory entries after an update; once per page.
export function readMaterials() {
  if (materialsRead) return;
  materialsRead = true;
  wizard.catalog = applyFactoryCatalog(loadCatalog());
}

// Nothing on the first frame shows the catalogue: the start reads it after that frame
// (`readMaterials`), or the wizard does if it opens first.
export function installCatalogue() {
  wizard.currentMaker = loadMaker();
  installWizard();
  window.openMaterialWizard = () => {
    readMaterials();
    openWizard();
  };
}
