// The template tables, as the core gives them.
import { coreTables } from '../base/core-tables.js';

export const { TEMPLATES, HOLE_TEMPLATES, TEMPLATE_GROUPS, TEMPLATE_ICONS } = coreTables;
export const TEMPLATES_BY_ID = new Map(TEMPLATES.map((t) => [t.id, t]));
export const HOLE_TEMPLATES_BY_ID = new Map(HOLE_TEMPLATES.map((t) => [t.id, t]));
