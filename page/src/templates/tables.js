// The template tables, read once from the core.
import { core } from '../core.js';

export const TEMPLATES = core.TEMPLATES();
export const HOLE_TEMPLATES = core.HOLE_TEMPLATES();
export const TEMPLATE_GROUPS = core.TEMPLATE_GROUPS();
export const TEMPLATES_BY_ID = new Map(TEMPLATES.map((t) => [t.id, t]));
export const HOLE_TEMPLATES_BY_ID = new Map(HOLE_TEMPLATES.map((t) => [t.id, t]));
