// The printable pages of the set on screen: the page list, each page's markup and the sheet
// of paper it lies on in the preview and in the pictures.
import { isComputed, layout } from '../layout/state.js';
import { slopes } from '../layout/slopes.js';
import { specHTML } from '../spec/spec-window.js';
import { pageCaption, pageTitle } from './names.js';
import { buildSkatPageHTML } from './skat-page.js';

export const MM = 96 / 25.4; // CSS pixels per millimetre

// The bill of materials first, then one page per slope in list order. Without a slope id every
// enabled page is ticked; with one, only that slope's page.
export function prBuildItems(onlySkatId) {
  const items = [{ key: 'spec', title: 'Спецификация', enabled: true, checked: onlySkatId === undefined, note: '' }];
  for (const skat of slopes.polygons) {
    const enabled = layout.layoutMaterial !== null && isComputed(skat.id);
    items.push({
      key: 'skat',
      id: skat.id,
      title: pageTitle({ key: 'skat', id: skat.id }),
      enabled,
      checked: enabled && (onlySkatId === undefined || onlySkatId === skat.id),
      note: enabled ? '' : 'не рассчитан',
    });
  }
  return items;
}

export const prChecked = (items) => items.filter((item) => item.enabled && item.checked);

export function prPageInfo(items, item) {
  const checked = prChecked(items);
  const at = checked.indexOf(item);
  return at < 0 ? '' : pageCaption(at + 1, checked.length);
}

export const specSection = (inner, extra = '', style = '') =>
  `<section class="pg pg-port${extra}"${style ? ` style="${style}"` : ''}>${inner}</section>`;

export function prPageHTML(item, pageInfo) {
  if (item.key === 'spec') return specSection(specHTML(pageInfo));
  return buildSkatPageHTML(item.id, pageInfo);
}

export function prIsLand(html) {
  const found = /^\s*<section class="(pg\b[^"]*)"/.exec(html);
  return found !== null && found[1].split(/\s+/).includes('pg-land');
}

export const prPaper = (html) => `<div class="pr-paper ${prIsLand(html) ? 'pr-land' : 'pr-port'}">${html}</div>`;

// The paper's size in CSS pixels.
export function paperSize(land) {
  return land ? { w: 297 * MM, h: 210 * MM } : { w: 210 * MM, h: 297 * MM };
}
