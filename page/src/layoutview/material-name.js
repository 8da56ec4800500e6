// The material's name over the layout screen, with the group it was picked from.
import { byId } from '../base/dom.js';
import { layout } from '../state/layout.js';

// The name may come from a file: it goes in as text, never as markup.
export function writeMaterialName() {
  const label = layout.layoutGroupLabel ? ` · ${layout.layoutGroupLabel}` : '';
  byId('layoutMatName').textContent = `${layout.layoutMaterial?.name ?? ''}${label}`;
}
