// Which calculated slopes carry hand edits of their layout, and the question asked before
// an act that would drop them: laying the slopes again, or a new material for the set.
import { askConfirm } from '../shell/confirm.js';
import { isComputed, layout } from './state.js';

export function hasManualChanges(id) {
  const st = isComputed(id) ? layout.layoutState[id] : null;
  if (!st) return false;
  const set = (value) => value !== null && value !== undefined;
  return Object.keys(st.mods ?? {}).length > 0
    || (st.gdx ?? 0) !== 0 || (st.gdy ?? 0) !== 0
    || set(st.rowHeight) || set(st.eave) || set(st.direction) || set(st.orient)
    || st.staggerTier === 1;
}

export const numbered = (ids) => ids.map((id) => `№${id}`).join(', ');

// Each act that drops hand edits: what the question says drops them, what it asks, and
// the label of its yes.
const ACTS = {
  recalc: { drops: 'Пересчёт', ask: 'Пересчитать?', yes: 'Пересчитать' },
  material: { drops: 'Смена материала', ask: 'Сменить материал?', yes: 'Сменить материал' },
};

export function manualChangesQuestion(touched, act) {
  const { drops, ask } = ACTS[act];
  const whose = touched.length === 1 ? 'У ската ' : 'У скатов ';
  return `${whose}${numbered(touched)} есть ручные правки раскладки. ${drops} сбросит их.<br><br>${ask}`;
}

// Runs `onYes` at once when none of `ids` carries hand edits, else only on a yes to the
// question; "Отмена" leaves everything as it was.
export function confirmDroppingEdits(ids, act, onYes) {
  const touched = ids.filter(hasManualChanges);
  if (touched.length === 0) {
    onYes();
    return;
  }
  askConfirm(manualChangesQuestion(touched, act), onYes, { yes: ACTS[act].yes });
}
