// The set on screen as the core's bill of materials takes it. Only this set is ever used,
// never the parked one.
import { slopes } from '../state/slopes.js';
import { layout } from '../state/layout.js';

export const currentSet = () => ({
  polygons: slopes.polygons,
  material: layout.layoutMaterial,
  groupKey: layout.layoutGroupKey,
  computed: [...layout.computedSkaty],
  layoutState: layout.layoutState,
});
