// The bill-of-materials page as markup: the same block in the window, in the print window and
// on paper. Every text that comes from the user or from a file is escaped.
import { core } from '../core.js';
import { escapeHtmlMain as esc } from '../project/desktop.js';

const f3 = (value) => Number(value ?? 0).toFixed(3);
const orDash = (text) => (text ? esc(text) : '—');
// A blank, a no-break space, a middle dot, a no-break space and a blank.
const SEP = ' \u00a0·\u00a0 ';

const TABLE_HEADS = (groupKey) => [
  '№ ската',
  groupKey === 'siding' ? 'h Фасада,<br>м' : 'Длина<br>ската, м',
  'S ската,<br>м²',
  'Листов,<br>шт.',
  'Погонных<br>метров',
  'S полезная<br>листов, м²',
  'S полная<br>листов, м²',
];

function head(meta) {
  return `<div class="sp-head"><div class="sp-order">${esc(meta.title)}</div>`
    + `<div class="sp-right"><span class="l">Поставщик:</span><b>${orDash(meta.company)}</b>`
    + `<span class="l">Заказчик:</span><b>${orDash(meta.customer)}</b></div></div>`
    + '<div class="sp-title">СПЕЦИФИКАЦИЯ</div>';
}

function parameters(material, groupKey) {
  const rows = [['Ширина листа полезная / полная, м', `${f3(material.usefulWidth)} / ${f3(material.fullWidth)}`]];
  if (groupKey === 'metallocherepitsa' && material.waveLength > 0) {
    rows.push(['Длина волны (шаг ступени), м', f3(material.waveLength)]);
  }
  rows.push(['Нахлёст между листами по длине, м', f3(material.overlap)]);
  if (groupKey !== 'siding') rows.push(['Карнизный свес, м', f3(material.eaveOverhang)]);
  const cells = rows.map(([label, value]) => `<tr><td>${label}</td><td class="v">${value}</td></tr>`);
  return `<div class="sp-mat">Материал: <b>${orDash(material.name)}</b></div><table class="sp-params">${cells.join('')}</table>`;
}

function slopeTable(spec, groupKey) {
  const heads = TABLE_HEADS(groupKey).map((text) => `<th>${text}</th>`).join('');
  const rows = spec.rows.map((r) => `<tr><td>${esc(r.id)}</td><td>${f3(r.len)}</td><td>${f3(r.area)}</td>`
    + `<td>${esc(r.count)}</td><td>${f3(r.run)}</td><td>${f3(r.useful)}</td><td>${f3(r.full)}</td></tr>`);
  const t = spec.total;
  const total = `<tr class="total"><td>Итого</td><td></td><td>${f3(t.area)}</td><td>${esc(t.count)}</td>`
    + `<td>${f3(t.run)}</td><td>${f3(t.useful)}</td><td>${f3(t.full)}</td></tr>`;
  return `<table class="sp-table"><thead><tr>${heads}</tr></thead><tbody>${rows.join('')}${total}</tbody></table>`;
}

export function missingWarning(missing) {
  const one = missing.length === 1;
  const list = missing.map((id) => `№${id}`).join(', ');
  return `Внимание: ${one ? 'скат' : 'скаты'} ${list} не ${one ? 'рассчитан и не вошёл' : 'рассчитаны и не вошли'} в спецификацию.`;
}

// The slopes the size guard refused are among those not laid; the warning says why.
function warning(spec) {
  const refused = spec.tooLarge ?? [];
  const why = refused.length ? `<br>${esc(core.tooLargeMessage(refused))}` : '';
  return `<div class="sp-warn">${esc(missingWarning(spec.missing))}${why}</div>`;
}

function notes(spec) {
  let out = '';
  if (spec.missing.length) out += warning(spec);
  if (spec.eaves.length) out += `<div class="sp-note">Индивидуальный карнизный свес: ${esc(spec.eaves.join('; '))}.</div>`;
  return out;
}

function lengthGrid(spec) {
  const cells = spec.lengths.map((l) => `<div>${f3(l.len)} <span class="q">(${esc(l.n)})</span></div>`);
  const t = spec.total;
  return '<div class="sp-sec">Листы на заказ — длина, м (количество, шт.)</div>'
    + `<div class="sp-lens">${cells.join('')}</div>`
    + `<div class="sp-sum">Всего листов: <b>${esc(t.count)}</b> шт.${SEP}погонных метров: <b>${f3(t.run)}</b>`
    + `${SEP}площадь листов полная: <b>${f3(t.full)}</b> м²</div>`;
}

function ending(meta, pageInfo) {
  const page = pageInfo ? ` · ${esc(pageInfo)}` : '';
  return `<div class="sp-sign">Расчет произвёл: <b>${esc(meta.responsible ?? '')}</b></div>`
    + `<div class="sp-foot">Рассчитано в программе Tarvex · ${esc(meta.today)}${page}</div>`;
}

// view: {spec, material, groupKey, meta: {title, company, customer, responsible, today}};
// pageInfo: the print window's page text, or nothing.
export function buildSpecHTML(view, pageInfo) {
  const { spec, material, groupKey, meta } = view;
  if (!material) {
    return `<div class="spec">${head(meta)}<div class="sp-empty">Материал проекта не выбран — спецификацию составить нельзя.</div></div>`;
  }
  const body = spec.rows.length
    ? slopeTable(spec, groupKey)
    : '<div class="sp-empty">Нет рассчитанных скатов — рассчитайте раскладку, и спецификация заполнится.</div>';
  const lengths = spec.rows.length ? lengthGrid(spec) : '';
  return `<div class="spec">${head(meta)}${parameters(material, groupKey)}${body}${notes(spec)}${lengths}${ending(meta, pageInfo)}</div>`;
}
