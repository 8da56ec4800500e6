import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { buildSpecHTML, missingWarning } from '../src/spec/spec-html.js';

const profiled = { name: 'Профнастил С-21', usefulWidth: 1.15, fullWidth: 1.2, overlap: 0.2, eaveOverhang: 0.05 };
const meta = { title: 'Заказ №12 от 16.10.2026', company: 'ИП Поставщик', customer: 'ООО Заказчик', responsible: 'Иванов', today: '17.10.2026' };
const twoSlopes = {
  rows: [
    { id: 1, len: 4.5, area: 30.25, count: 9, run: 28.5, useful: 32.775, full: 34.2 },
    { id: 3, len: 3.2, area: 12.8, count: 4, run: 12.1, useful: 13.915, full: 14.52 },
  ],
  lengths: [{ len: 2.35, n: 3 }, { len: 3.25, n: 10 }],
  missing: [2],
  eaves: ['№1 — 0.070 м'],
  total: { area: 43.05, count: 13, run: 40.6, useful: 46.69, full: 48.72 },
};
const noRows = { rows: [], lengths: [], missing: [1, 2], eaves: [], total: { area: 0, count: 0, run: 0, useful: 0, full: 0 } };

const html = (overrides, pageInfo) => buildSpecHTML({ spec: twoSlopes, material: profiled, groupKey: 'profnastil', meta, ...overrides }, pageInfo);

describe('buildSpecHTML', () => {
  const cases = [
    ['no material: head, title and the refusal only', { material: null },
      ['<div class="sp-order">Заказ №12 от 16.10.2026</div>', 'СПЕЦИФИКАЦИЯ', 'Материал проекта не выбран — спецификацию составить нельзя.'],
      ['sp-mat', 'sp-sign', 'sp-foot', 'sp-table']],
    ['calculated slopes: parameters, rows, total, lengths and the sum line', {},
      ['<td>Ширина листа полезная / полная, м</td><td class="v">1.150 / 1.200</td>', '<td>Карнизный свес, м</td><td class="v">0.050</td>',
        '<tr><td>1</td><td>4.500</td><td>30.250</td><td>9</td><td>28.500</td><td>32.775</td><td>34.200</td></tr>',
        '<tr class="total"><td>Итого</td><td></td><td>43.050</td><td>13</td><td>40.600</td><td>46.690</td><td>48.720</td></tr>',
        '<th>Длина<br>ската, м</th>', '<div>2.350 <span class="q">(3)</span></div>',
        'Всего листов: <b>13</b> шт. \u00a0·\u00a0 погонных метров: <b>40.600</b> \u00a0·\u00a0 площадь листов полная: <b>48.720</b> м²',
        'Внимание: скат №2 не рассчитан и не вошёл в спецификацию.', 'Индивидуальный карнизный свес: №1 — 0.070 м.',
        'Расчет произвёл: <b>Иванов</b>', 'Рассчитано в программе Tarvex · 17.10.2026</div>'],
      ['sp-empty', 'Длина волны']],
    ['material without calculated slopes: warning for every slope, no length grid', { spec: noRows },
      ['Нет рассчитанных скатов — рассчитайте раскладку, и спецификация заполнится.',
        'Внимание: скаты №1, №2 не рассчитаны и не вошли в спецификацию.', 'sp-sign', 'sp-foot'],
      ['sp-table', 'sp-lens', 'sp-sum']],
    ['slopes the size guard refused: named with those not calculated, then why', { spec: { ...twoSlopes, missing: [2, 4], tooLarge: [4] } },
      ['<div class="sp-warn">Внимание: скаты №2, №4 не рассчитаны и не вошли в спецификацию.<br>'
        + 'Скат №4 не рассчитан: он больше 1000 м или требует больше 20000 листов.</div>'], []],
    ['siding: facade height, no eave line', { groupKey: 'siding' },
      ['<th>h Фасада,<br>м</th>'], ['Карнизный свес']],
    ['metal tile with a wave shows it', { groupKey: 'metallocherepitsa', material: { ...profiled, waveLength: 0.35 } },
      ['<td>Длина волны (шаг ступени), м</td><td class="v">0.350</td>'], []],
    ['metal tile with a wave of 0 leaves it out', { groupKey: 'metallocherepitsa', material: { ...profiled, waveLength: 0 } },
      [], ['Длина волны']],
    ['empty names show dashes, an empty signature stays empty', { meta: { ...meta, company: '', customer: '', responsible: '' } },
      ['<span class="l">Поставщик:</span><b>—</b><span class="l">Заказчик:</span><b>—</b>', 'Расчет произвёл: <b></b>'], []],
    ['every user text is escaped', {
      material: { ...profiled, name: '<img src=x onerror=alert(1)>' },
      meta: { ...meta, title: 'Заказ №1 от <b>', company: 'A & B', customer: '"Кавычки"', responsible: "O'Brien<script>" },
    },
    ['Материал: <b>&lt;img src=x onerror=alert(1)&gt;</b>', 'Заказ №1 от &lt;b&gt;', '<b>A &amp; B</b>', '<b>&quot;Кавычки&quot;</b>',
      'Расчет произвёл: <b>O&#39;Brien&lt;script&gt;</b>'],
    ['<img', '<script>']],
  ];
  for (const [name, overrides, present, absent] of cases) {
    test(name, () => {
      const out = html(overrides);
      for (const text of present) assert.ok(out.includes(text), `missing: ${text}`);
      for (const text of absent) assert.ok(!out.includes(text), `unexpected: ${text}`);
    });
  }

  test('the print window\'s page text follows the date, escaped', () => {
    assert.ok(html({}, 'Лист 1 из <2>').includes('Рассчитано в программе Tarvex · 17.10.2026 · Лист 1 из &lt;2&gt;</div>'));
  });
});

describe('missingWarning', () => {
  for (const [ids, text] of [
    [[2], 'Внимание: скат №2 не рассчитан и не вошёл в спецификацию.'],
    [[2, 4], 'Внимание: скаты №2, №4 не рассчитаны и не вошли в спецификацию.'],
  ]) test(JSON.stringify(ids), () => assert.equal(missingWarning(ids), text));
});
