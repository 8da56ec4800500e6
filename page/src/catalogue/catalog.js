// Reads of the catalogue in memory: group key -> list of material records.
import { core } from '../base/core.js';
import { coreTables } from '../base/core-tables.js';
import { wizard } from './state.js';

export const { GROUPS, MAKERS } = coreTables;

export const groupLabel = (group) => GROUPS[group]?.label ?? '';

export const groupList = (group) => {
  const list = wizard.catalog[group];
  return Array.isArray(list) ? list : [];
};

// The group's list for writing, created when missing.
export function writableGroupList(group) {
  if (!Array.isArray(wizard.catalog[group])) wizard.catalog[group] = [];
  return wizard.catalog[group];
}

export const findMaterial = (group, id) => groupList(group).find((m) => m?.id === id) ?? null;

export const listedMaterials = (group, maker) =>
  groupList(group).filter((m) => m && core.makerOf(m) === maker);

export const makerHasFactory = (maker, group) =>
  (MAKERS.find((m) => m.key === maker)?.table[group]?.length ?? 0) > 0;

export const groupHasFactory = (group) => MAKERS.some((m) => makerHasFactory(m.key, group));
