// Step 3: the card of one material, new or stored; saving checks it and stores it at once.
import { core } from '../base/core.js';
import { findMaterial, groupLabel, groupList, writableGroupList } from './catalog.js';
import { formBody } from './form-fields.js';
import { wizard } from './state.js';
import { saveCatalog } from './storage.js';
import { byId, onEach, showFormStatus, showStep } from './view.js';

const defaultName = (group) => `${groupLabel(group)} ${groupList(group).length + 1}`;

function formValues(group) {
  const defaults = { ...core.COMMON_DEFAULTS(), ...core.GROUP_EXTRA_DEFAULTS()[group] };
  const stored = wizard.editingMaterialId === null ? null : findMaterial(group, wizard.editingMaterialId);
  return stored ? { ...defaults, ...stored } : { ...defaults, name: defaultName(group) };
}

// An empty or unreadable field reads as 0; negative values pass through to the check.
function readNumber(id) {
  const value = parseFloat(byId(id).value);
  return Number.isFinite(value) ? value : 0;
}

export function readForm(group) {
  const values = {
    name: byId('f_name').value.trim() || defaultName(group),
    fullWidth: readNumber('f_fullWidth'),
    usefulWidth: readNumber('f_usefulWidth'),
    lmax: readNumber('f_lmax'),
    lmin: readNumber('f_lmin'),
    overlap: readNumber('f_overlap'),
    // A wall has no eave overhang.
    eaveOverhang: group === 'siding' ? 0 : readNumber('f_eaveOverhang'),
    rounding: readNumber('f_rounding'),
    direction: byId('f_direction').value,
  };
  if (group === 'metallocherepitsa') values.waveLength = readNumber('f_waveLength');
  if (group === 'falts' || group === 'siding') values.staggerOffset = readNumber('f_staggerOffset');
  if (group === 'siding') values.orientation = byId('f_orientation').value === 'vertical' ? 'vertical' : 'horizontal';
  return values;
}

// A decimal comma, as Russian writes numbers, would be dropped by a number field ("1,5"
// read as 15); it goes in as a point, typed or pasted.
function acceptDecimalComma(event) {
  const text = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
  if (!text.includes(',')) return;
  event.preventDefault();
  document.execCommand('insertText', false, text.replaceAll(',', '.'));
}

const RANDOM_CHARS = '0123456789abcdefghijklmnopqrstuvwxyz';
const randomChars = (count) =>
  Array.from({ length: count }, () => RANDOM_CHARS[Math.floor(Math.random() * RANDOM_CHARS.length)]).join('');

// An edit builds a new record, so a set that holds the old one keeps it unchanged.
function replaceStored(list, id, values) {
  const at = list.findIndex((m) => m?.id === id);
  if (at < 0) return;
  const old = list[at];
  const origin = old.factoryId !== undefined ? { factoryId: old.factoryId }
    : old.maker !== undefined ? { maker: old.maker } : {};
  list[at] = { id: old.id, ...origin, ...values };
}

function onSaveMaterial(render) {
  const group = wizard.currentGroup;
  const values = readForm(group);
  const message = core.validateMaterial(group, values);
  if (message) {
    showFormStatus(message);
    return;
  }
  const list = writableGroupList(group);
  let savedId = wizard.editingMaterialId;
  if (savedId === null) {
    savedId = `m_${Date.now()}_${randomChars(5)}`;
    list.push({ id: savedId, maker: wizard.currentMaker, ...values });
  } else {
    replaceStored(list, savedId, values);
  }
  saveCatalog(wizard.catalog);
  wizard.pickedMaterialId = savedId;
  wizard.editingMaterialId = null;
  wizard.step = 'catalog';
  render();
}

export function renderFormStep(render) {
  const group = wizard.currentGroup;
  showStep({
    title: wizard.editingMaterialId === null ? 'Новый материал' : 'Изменить материал',
    back: true,
    body: formBody(group, formValues(group)),
    foot: '<span class="status" id="formStatus"></span><button type="button" class="primary" id="btnSaveContinue">Сохранить</button>',
  });
  onEach('input[type="number"]', 'beforeinput', (_field, event) => acceptDecimalComma(event));
  byId('btnSaveContinue').addEventListener('click', () => onSaveMaterial(render));
}
