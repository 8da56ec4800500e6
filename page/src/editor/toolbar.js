// The toolbar's commands and the «Новый скат» split button with its drop-down.
import { byId } from '../base/dom.js';
import { cancelDrawing, finishPolygon, startNew } from './commands.js';

function closeNewMenu() {
  byId('newMenu').classList.remove('open');
}

export function installToolbar() {
  byId('btnNew').addEventListener('click', startNew);
  byId('btnFinish').addEventListener('click', finishPolygon);
  byId('btnCancel').addEventListener('click', cancelDrawing);
  byId('btnNewMenuToggle').addEventListener('click', (event) => {
    event.stopPropagation();
    byId('newMenu').classList.toggle('open');
  });
  window.addEventListener('click', closeNewMenu);
  byId('menuManual').addEventListener('click', () => {
    closeNewMenu();
    startNew();
  });
  byId('menuImportSketchup').addEventListener('click', () => {
    closeNewMenu();
    byId('fileImportSketchup').click();
  });
}
