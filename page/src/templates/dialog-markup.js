// The dimensions dialog's markup: the fixed frame once, the rows of the current mode on
// every render.
import { byId } from '../base/dom.js';
import { dispKey, optWord, tplDerivedKeys } from './tpl-text.js';

const esc = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

export function buildDialogFrame() {
  byId('tplDialog').innerHTML = `
    <div class="td-head">
      <div><div class="td-title" id="tdTitle">Новый скат</div><div class="td-sub" id="tdSub"></div></div>
      <button type="button" class="td-close" id="tdClose" title="Закрыть (Esc)">✕</button>
    </div>
    <div class="td-body">
      <div class="td-scheme" id="tdScheme"></div>
      <div class="td-col">
        <div class="td-modes" id="tdModes"></div>
        <div class="td-units">Размеры по скату, м</div>
        <div id="tdFields"></div>
        <label class="td-qty">Количество скатов <input type="number" id="tdQty" min="1" value="1"></label>
        <div class="td-hint" id="tdHint"></div>
        <div class="td-msg" id="tdMsg"></div>
      </div>
    </div>
    <div class="td-foot">
      <button type="button" id="tdClear" title="Очистить все поля">Очистить</button>
      <span class="td-spacer"></span>
      <button type="button" id="tdCancel">Отмена</button>
      <button type="button" class="primary" id="tdOk" disabled>Добавить</button>
    </div>`;
}

function typedRow(tpl, input, raw, letter) {
  const key = input.replace(/\?$/, '');
  const optional = input.endsWith('?');
  const placeholder = optional ? ` placeholder="${esc(optWord(tpl, key))}"` : '';
  return `<div class="td-row" data-row="${key}"><label for="td_${key}">${esc(dispKey(key, letter))}</label>`
    + `<input type="text" id="td_${key}" data-key="${key}" autocomplete="off"${placeholder} value="${esc(raw[key] ?? '')}"></div>`;
}

function derivedRow(key, label) {
  return `<div class="td-row derived" data-row="${key}"><label for="td_${key}">${label}</label>`
    + `<input type="text" id="td_${key}" data-key="${key}" readonly tabindex="-1"></div>`;
}

// The rows of the mode: its typed fields, then the computed ones and the area.
export function fieldsHtml(cur) {
  const mode = cur.tpl.modes.find((m) => m.id === cur.mode);
  const typed = mode.inputs.map((input) => typedRow(cur.tpl, input, cur.raw, cur.letter)).join('');
  const derived = tplDerivedKeys(cur.tpl, mode.inputs).map((key) => derivedRow(key, esc(dispKey(key, cur.letter))));
  derived.push(derivedRow('S', 'S, м²'));
  return `${typed}<div class="td-sep"></div><div class="td-dgrid">${derived.join('')}</div>`;
}

export function modesHtml(cur) {
  if (cur.tpl.modes.length < 2) return '';
  return cur.tpl.modes
    .map((m) => `<button type="button" data-mode="${m.id}"${m.id === cur.mode ? ' class="active"' : ''}>${esc(m.name)}</button>`)
    .join('');
}
