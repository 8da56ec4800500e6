// The markup of the material card's form: common fields, then the group's own.
import { core } from '../base/core.js';
import { groupLabel } from './catalog.js';
import { escapeAttr, escapeHtml } from './text.js';

const plain = (value) => (value === undefined || value === null ? '' : String(value));

const labelOf = (id, text, hint) =>
  `<label for="${id}">${text}${hint ? ` <span class="hint">${hint}</span>` : ''}</label>`;

const below = (text) => (text ? `<span class="hint">${text}</span>` : '');

const field = (inner, full) => `<div class="field${full ? ' full' : ''}">${inner}</div>`;

function numberField(id, text, value, step, opts = {}) {
  const min = opts.min === undefined ? '' : ` min="${opts.min}"`;
  return field(`${labelOf(id, text, opts.hint)}<input type="number" id="${id}" step="${step}"${min}`
    + ` value="${escapeAttr(plain(value))}">${below(opts.below)}`, opts.full);
}

function listField(id, text, options, selected, hint, note) {
  const items = options.map((o) => `<option value="${escapeAttr(o.value)}"${o.value === selected ? ' selected' : ''}>`
    + `${escapeHtml(o.label)}</option>`).join('');
  return field(`${labelOf(id, text, hint)}<select id="${id}">${items}</select>${below(note)}`);
}

const section = (title) => `<div class="section-title">${title}</div>`;

function lapField(group, v) {
  const overlapMin = core.GROUP_LIMITS()[group]?.overlapMin;
  if (overlapMin === undefined) return numberField('f_overlap', 'Нахлёст между листами по длине, м', v.overlap, 0.01);
  return numberField('f_overlap', 'Нахлёст между листами по длине, м', v.overlap, 0.01,
    { hint: `(не менее ${overlapMin.toFixed(2)})`, min: overlapMin });
}

function directionField(group, v) {
  const options = core.DIRECTION_OPTIONS();
  return listField('f_direction', 'Направление укладки', options[group] ?? options.default, v.direction,
    '(по умолчанию)',
    'Стартовое значение для всех скатов проекта — на экране раскладки можно будет поменять направление для каждого ската отдельно.');
}

function commonFields(group, v) {
  return field(`${labelOf('f_name', 'Название материала')}<input type="text" id="f_name" value="${escapeAttr(v.name)}"`
    + ' placeholder="например, Профнастил С-21">', true)
    + section('Размеры листа')
    + numberField('f_fullWidth', 'Полная ширина листа, м', v.fullWidth, 0.001)
    + numberField('f_usefulWidth', 'Полезная ширина листа, м', v.usefulWidth, 0.001)
    + numberField('f_lmax', 'Lmax, м', v.lmax, 0.1, { hint: '(макс. длина листа)' })
    + numberField('f_lmin', 'Lmin, м', v.lmin, 0.1, { hint: '(мин. допустимая длина)' })
    + section(group === 'siding' ? 'Монтаж на фасаде' : 'Укладка на скате')
    + lapField(group, v)
    + (group === 'siding' ? '' : numberField('f_eaveOverhang', 'Карнизный свес, м', v.eaveOverhang, 0.01))
    + numberField('f_rounding', 'Округление длины листа, м', v.rounding, 0.01)
    + directionField(group, v);
}

const ORIENTATIONS = [{ value: 'horizontal', label: 'Горизонтально' }, { value: 'vertical', label: 'Вертикально' }];

function sidingFields(v) {
  return section('Сайдинг')
    + listField('f_orientation', 'Укладка панелей', ORIENTATIONS, v.orientation === 'vertical' ? 'vertical' : 'horizontal',
      '(по умолчанию)', 'На экране раскладки можно поменять для каждого ската (стены) отдельно.')
    + numberField('f_staggerOffset', 'Разбежка стыков, м', v.staggerOffset ?? 0, 0.01, {
      below: '0 — стыки панелей соседних рядов на одной линии. Больше нуля — ряды чередуются, '
        + 'стыки через ряд сдвинуты на эту величину.',
    });
}

const GROUP_FIELDS = {
  metallocherepitsa: (v) => section('Металлочерепица')
    + numberField('f_waveLength', 'Длина волны (шаг ступени), м', v.waveLength, 0.01),
  siding: sidingFields,
  falts: (v) => numberField('f_staggerOffset', 'Разбежка листов, м', v.staggerOffset ?? 0, 0.01, {
    full: true,
    below: 'Стыки листов по длине в соседних колоннах не идут по одной линии: колонны чередуются '
      + '«нижний ярус — верхний ярус», нижний лист колонны верхнего яруса длиннее на величину разбежки.',
  }),
};

export function formBody(group, v) {
  const label = escapeHtml(groupLabel(group));
  return `<p class="step-desc">Характеристики листа группы «${label}». Общие поля используются при расчёте `
    + 'раскладки для любого материала; ниже — поля, специфичные для этой группы.</p>'
    + `<div class="form-grid">${commonFields(group, v)}${GROUP_FIELDS[group]?.(v) ?? ''}</div>`;
}
