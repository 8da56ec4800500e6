// Text helpers of the wizard: every material name it shows goes through escapeHtml.
export function fmt(value) {
  const number = Number(value);
  return (Number.isFinite(number) ? number : 0).toFixed(3);
}

const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

export const escapeHtml = (text) => String(text ?? '').replace(/[&<>"']/g, (ch) => ENTITIES[ch]);
export const escapeAttr = escapeHtml;
