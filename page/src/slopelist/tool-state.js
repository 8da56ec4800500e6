// The slope tools' look: which tools the ticks allow, the tick-all box and the delete pop-up.
import { layout } from '../state/layout.js';
import { checkedSkaty, slopes } from '../state/slopes.js';
import { byId } from '../base/dom.js';
import { renderDelPop } from './del-pop.js';

const inLayout = () => layout.appMode === 'layout';

function toolOff(act, n) {
  if (act === 'edit' || act === 'hole') return n !== 1 || inLayout();
  if (act === 'del') return n === 0;
  return n === 0 || inLayout();
}

export function updateSkatTools() {
  const n = checkedSkaty.size;
  for (const tool of byId('skatTools').querySelectorAll('.tool')) {
    tool.classList.toggle('is-off', toolOff(tool.dataset.act, n));
  }
  const all = byId('chkAll');
  const total = slopes.polygons.length;
  all.checked = total > 0 && n === total;
  all.indeterminate = n > 0 && n < total;
  renderDelPop();
}
