// The printable pages of the set on screen: the page list, the sheets the ticked ones take
// with their captions, and the sections each page prints as.
import { isComputed, layout } from '../layout/state.js';
import { slopes } from '../layout/slopes.js';
import { specHTML, specView } from '../spec/spec-window.js';
import { pageTitle } from './names.js';
import { sheetPlan } from './sheet-plan.js';
import { buildSkatPageHTML } from './skat-page.js';
import { specSheets } from './spec-sheets.js';

// A calculated slope whose stored edits take it past the sheet bound is laid as nothing: the
// bill lists it as not calculated, and its page would be a drawing without sheets.
function refusedSlopes() {
  if (layout.layoutMaterial === null) return new Set();
  return new Set(specView().spec?.tooLarge ?? []);
}

// The bill of materials first, then one page per slope in list order. Without a slope id every
// enabled page is ticked; with one, only that slope's page. `sheets` is what the page took when
// last counted.
export function prBuildItems(onlySkatId) {
  const spec = { key: 'spec', title: 'Спецификация', enabled: true, checked: onlySkatId === undefined, note: '', sheets: 1 };
  const items = [spec];
  const refused = refusedSlopes();
  for (const skat of slopes.polygons) {
    const enabled = layout.layoutMaterial !== null && isComputed(skat.id) && !refused.has(skat.id);
    items.push({
      key: 'skat',
      id: skat.id,
      title: pageTitle({ key: 'skat', id: skat.id }),
      enabled,
      checked: enabled && (onlySkatId === undefined || onlySkatId === skat.id),
      note: enabled ? '' : 'не рассчитан',
      sheets: 1,
    });
  }
  return items;
}

export const prChecked = (items) => items.filter((item) => item.enabled && item.checked);

// The sections of one page, a section per sheet of paper: a slope's page fills one sheet, the
// bill of materials takes as many as it needs.
export function prPageSections(item, caption) {
  if (item.key === 'spec') return specSheets(specHTML(caption));
  return [buildSkatPageHTML(item.id, caption)];
}

// The pages to print with the sheets they take and their captions, and the sheets in all. A
// page keeps the sheets it was last counted at (`sheets`), and the next plan tries them first:
// a tick measures the bill of materials once, not once with a guess and again with its count.
export function prPlan(items) {
  const sheetsOf = (item, caption) => {
    item.sheets = item.key === 'spec' ? prPageSections(item, caption).length : 1;
    return item.sheets;
  };
  return sheetPlan(prChecked(items), sheetsOf, (item) => item.sheets);
}
