// The printed page of one slope: the heading, the core's drawing and the footer. Every text
// that comes from the user or a file is escaped here; the drawing escapes its own.
import { core } from '../base/core.js';
import { escapeHtmlMain as esc } from '../project/desktop.js';
import { orderTitle, projectMeta } from '../project/meta.js';
import { skatPageData } from './page-data.js';

export const DIRECTION_TEXT = {
  left_to_right: 'слева направо',
  right_to_left: 'справа налево',
  bottom_to_top: 'снизу вверх',
  top_to_bottom: 'сверху вниз',
};

function heading(id, material) {
  const customer = projectMeta.customer ? `<br><span class="sub">Заказчик: ${esc(projectMeta.customer)}</span>` : '';
  const name = material.name ? `<b>${esc(material.name)}</b>` : '—';
  return `<div class="pp-head"><div class="l"><b>${esc(orderTitle())}</b>${customer}</div>`
    + `<div class="c">СКАТ №${esc(id)}</div><div class="r">Материал: ${name}</div></div>`;
}

function figures(f) {
  return `<div>${f.lengthLabel}: <b>${f.length}</b> м<br>Площадь ската: <b>${f.area}</b> м²<br>`
    + `Листов: <b>${f.count}</b> шт. · погонных метров: <b>${f.run}</b><br>`
    + `Площадь листов полезная / полная: <b>${f.useful} / ${f.full}</b> м²</div>`;
}

function laying(data) {
  const direction = DIRECTION_TEXT[data.direction] ?? data.direction;
  const second = data.groupKey === 'siding'
    ? `Укладка панелей: <b>${data.orient === 'h' ? 'горизонтально' : 'вертикально'}</b>`
    : `Карнизный свес: <b>${Number(data.eave).toFixed(3)}</b> м${data.eaveCustom ? ' (индивидуальный)' : ''}`;
  return `<div>Направление укладки: <b>${esc(direction)}</b><br>${second}</div>`;
}

function sides(f) {
  const small = f.smallRows ? ' font-size:2.5mm;' : '';
  const rows = f.sides.map((row) => `<div>${esc(row.name)} = ${row.length}</div>`).join('');
  return `<div><div class="t">Длины сторон, м</div><div class="sides" style="column-count:${f.columns};${small}">${rows}</div></div>`;
}

// The page of slope `id` as one section; empty without such a slope or without a material.
export function buildSkatPageHTML(id, pageInfo) {
  const data = skatPageData(id);
  if (!data) return '';
  const page = {
    skat: data.skat,
    sheets: data.sheets,
    waveBase: data.waveBase,
    material: data.material,
    groupKey: data.groupKey,
    direction: data.direction,
  };
  const orientation = core.slopePageGeometry(core.slopePageExtent(page), data.direction).orientation;
  const footer = core.slopePageFooter(page);
  const classes = `pg pp pg-${orientation}${footer.manySides ? ' many-sides' : ''}`;
  const caption = pageInfo ? `<div class="num">${esc(pageInfo)}</div>` : '';
  return `<section class="${classes}">${heading(id, data.material)}${core.slopePageSvg(page)}`
    + `<div class="pp-foot">${figures(footer)}${laying(data)}${sides(footer)}${caption}</div></section>`;
}
