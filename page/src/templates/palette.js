// The template palette at the left of the canvas: the slope templates in four groups, or
// the opening templates while an openings session is open; it folds to a thin strip.
import { findSkat } from '../state/slopes.js';
import { byId } from '../base/dom.js';
import { editor, isEditorScreen } from '../state/editor.js';
import { resize } from '../canvas/view.js';
import { readCollapsed, storeCollapsed } from './memory.js';
import { HOLE_TEMPLATES, TEMPLATE_GROUPS, TEMPLATE_ICONS, TEMPLATES_BY_ID } from './tables.js';

const escapeAttr = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

function iconButton(tpl, attr) {
  return `<button type="button" class="tp-btn" ${attr}="${tpl.id}" title="${escapeAttr(tpl.name)}">${TEMPLATE_ICONS[tpl.id]}</button>`;
}

function slopePaletteHtml() {
  let html = '';
  for (const group of TEMPLATE_GROUPS) {
    html += `<div class="tp-group">${escapeAttr(group.title)}</div>`;
    for (const id of group.ids) {
      if (id === null) html += '<span class="tp-gap"></span>';
      else if (TEMPLATES_BY_ID.has(id)) html += iconButton(TEMPLATES_BY_ID.get(id), 'data-tpl');
    }
  }
  return html;
}

let SKAT_PALETTE_HTML = '';
let HOLE_PALETTE_ICONS = '';
let paletteKey = null;
let paletteReady = false;

function setTexts(what) {
  byId('tplPalette').querySelector('.tp-title').innerHTML = `Шаблоны<br>${what}`;
  const expand = byId('tplExpand');
  expand.querySelector('span').textContent = `Шаблоны ${what}`;
  expand.title = `Показать шаблоны ${what}`;
  byId('tplPalette').setAttribute('aria-label', `Шаблоны ${what}`);
}

export function renderPalette() {
  if (!paletteReady) return;
  const holeSkat = isEditorScreen() && editor.drawingHoleFor !== null ? findSkat(editor.drawingHoleFor) : null;
  const key = holeSkat ? `hole:${holeSkat.id}` : 'skat';
  if (key === paletteKey) return;
  paletteKey = key;
  setTexts(holeSkat ? 'вырезов' : 'скатов');
  byId('tplGrid').innerHTML = holeSkat
    ? `<div class="tp-group">Вырез в скат №${holeSkat.id}</div>${HOLE_PALETTE_ICONS}`
    : SKAT_PALETTE_HTML;
}

export function setPaletteCollapsed(collapsed) {
  byId('app').classList.toggle('pal-collapsed', collapsed);
  storeCollapsed(collapsed);
}

// "По шаблону" of the new-slope menu points at the palette: unfolded and flashing.
function flashPalette() {
  byId('newMenu').classList.remove('open');
  setPaletteCollapsed(false);
  const palette = byId('tplPalette');
  palette.classList.remove('flash');
  void palette.offsetWidth; // a forced layout lets the animation start again
  palette.classList.add('flash');
}

// The canvas follows the stage when the palette folds or the window changes. The first
// notice only reports the size the start has just drawn at: a size already drawn needs no
// second drawing in the first frame.
function watchStageSize() {
  const canvas = byId('canvas');
  new ResizeObserver(([entry]) => {
    const [box] = entry.borderBoxSize;
    if (canvas.style.width === `${box.inlineSize}px` && canvas.style.height === `${box.blockSize}px`) return;
    resize();
  }).observe(byId('stage'));
}

export function installPalette({ openTemplateDialog, openHoleTemplateDialog }) {
  byId('app').classList.toggle('pal-collapsed', readCollapsed());
  SKAT_PALETTE_HTML = slopePaletteHtml();
  HOLE_PALETTE_ICONS = HOLE_TEMPLATES.map((tpl) => iconButton(tpl, 'data-hole-tpl')).join('');
  byId('tplGrid').addEventListener('click', (event) => {
    const hole = event.target.closest('[data-hole-tpl]');
    if (hole) {
      openHoleTemplateDialog(hole.dataset.holeTpl);
      return;
    }
    const slope = event.target.closest('[data-tpl]');
    if (slope) openTemplateDialog(slope.dataset.tpl);
  });
  byId('tplCollapse').addEventListener('click', () => setPaletteCollapsed(true));
  byId('tplExpand').addEventListener('click', () => setPaletteCollapsed(false));
  byId('menuTemplates').addEventListener('click', flashPalette);
  if (typeof ResizeObserver === 'function') watchStageSize();
  paletteReady = true;
  renderPalette();
}
