// The order's requisites of the open project, shared by both sets. Until the requisites
// dialog and the program settings exist, a new project starts as order 1 of today.
import { core } from '../core.js';

const two = (n) => String(n).padStart(2, '0');

export function todayISO() {
  const now = new Date();
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

export const freshMeta = () => ({ orderNo: 1, orderDate: todayISO(), customer: '', company: '', responsible: '' });

export const projectMeta = freshMeta();

export const orderTitle = () => core.orderTitle(projectMeta);
export const fmtDate = (iso) => core.fmtDate(iso);
