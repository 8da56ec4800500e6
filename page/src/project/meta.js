// The order's requisites of the open project, shared by both sets.
import { core } from '../base/core.js';
import { appSettings } from './settings.js';

const two = (n) => String(n).padStart(2, '0');

export function todayISO() {
  const now = new Date();
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

export const freshMeta = () => core.freshMeta(appSettings, todayISO());
export const normalizeMeta = (stored) => core.normalizeMeta(stored, appSettings, todayISO());

// Null until the start-up sets the first project's requisites.
export let projectMeta = null;

export function setProjectMeta(meta) {
  projectMeta = meta;
}

export const orderTitle = () => core.orderTitle(projectMeta ?? freshMeta());
export const fmtDate = (iso) => core.fmtDate(iso);
