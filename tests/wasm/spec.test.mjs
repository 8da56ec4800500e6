import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';
import { readZip } from './zip_reader.mjs';

const encode = (text) => new TextEncoder().encode(text);
const decode = (bytes) => new TextDecoder().decode(bytes);

const material = { id: 'm1', name: 'Профнастил С-21', usefulWidth: 1, fullWidth: 1.051, overlap: 0.2, eaveOverhang: 0.05 };
const meta = { orderNo: 12, orderDate: '2026-10-16', customer: 'ООО "Рога & Копыта"', company: 'ИП Поставщик', responsible: '' };
const specData = {
  rows: [{ id: 1, len: 4.5, area: 30.25, count: 2, run: 4.7, useful: 4.7, full: 4.94 }],
  lengths: [{ len: 2.35, n: 2 }],
  missing: [2],
  eaves: [],
  total: { area: 30.25, count: 2, run: 4.7, useful: 4.7, full: 4.94 },
};
const stamp = { year: 2026, month: 10, day: 17, hours: 9, minutes: 5, seconds: 59 };

const rect = (id, w, h) => ({ id, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }] });
const laid = { ...material, lmax: 6, lmin: 0.5, rounding: 0.05, direction: 'left_to_right' };

test('buildSpecData lays the calculated slopes of the set as the page holds it', () => {
  const set = {
    polygons: [rect(1, 4, 7), rect(2, 2, 2), { ...rect(3, 3, 3), holes: [{ label: 'b', points: [{ x: 1, y: 1 }, { x: 2, y: 1 }, { x: 2, y: 2 }] }] }],
    material: laid,
    groupKey: 'profnastil',
    computed: [1, 3],
    layoutState: { 3: { mods: {}, gdx: 0, gdy: 0, eave: 0.07 } },
  };
  const spec = core.buildSpecData(set);
  assert.deepEqual(spec.rows.map((r) => [r.id, r.len, r.area]), [[1, 7, 28], [3, 3, 8.5]]);
  assert.deepEqual(spec.missing, [2]);
  assert.deepEqual(spec.eaves, ['№3 — 0.070 м']);
  assert.equal(spec.lengths.reduce((n, l) => n + l.n, 0), spec.total.count);
  assert.equal(spec.total.run, spec.rows.reduce((sum, r) => Math.round((sum + r.run) * 1000) / 1000, 0));
});

test('crc32 takes bytes and gives the unsigned check value', () => {
  assert.equal(core.crc32(encode('123456789')), 0xcbf43926);
  assert.equal(core.crc32(new Uint8Array(0)), 0);
});

test('ringAreaAbs is the absolute area of a ring in either turning', () => {
  const square = [{ x: 0, y: 0 }, { x: 2, y: 0 }, { x: 2, y: 3 }, { x: 0, y: 3 }];
  assert.equal(core.ringAreaAbs(square), 6);
  assert.equal(core.ringAreaAbs([...square].reverse()), 6);
  assert.equal(core.ringAreaAbs(square.slice(0, 2)), 0);
});

test('zipStore stores text and bytes as given, in order', () => {
  const zip = core.zipStore([{ name: 'a.txt', data: 'привет' }, { name: 'b.bin', data: new Uint8Array([0, 255]) }], stamp);
  assert.ok(zip instanceof Uint8Array);
  const entries = readZip(zip);
  assert.deepEqual(entries.map((e) => e.name), ['a.txt', 'b.bin']);
  assert.equal(decode(entries[0].data), 'привет');
  assert.deepEqual([...entries[1].data], [0, 255]);
  for (const e of entries) assert.equal(e.crc, core.crc32(e.data));
});

test('buildSpecXlsx gives the workbook archive as bytes', () => {
  const xlsx = core.buildSpecXlsx(specData, material, 'profnastil', meta, '2026-10-17', stamp);
  assert.ok(xlsx instanceof Uint8Array);
  const sheet = readZip(xlsx).find((e) => e.name === 'xl/worksheets/sheet1.xml');
  const xml = decode(sheet.data);
  assert.match(xml, /ООО &quot;Рога &amp; Копыта&quot;/);
  assert.match(xml, /Заказ №12 от 16\.10\.2026/);
  assert.match(xml, /<f>SUM\(C13:C13\)<\/f><v>30\.25<\/v>/);
});

test('a calculated slope the size guard refuses reaches the workbook as not laid, with the reason', () => {
  const set = { polygons: [rect(1, 1001, 3), rect(2, 2, 2)], material: laid, groupKey: 'profnastil', computed: [1, 2], layoutState: {} };
  const spec = core.buildSpecData(set);
  assert.deepEqual([spec.rows.map((r) => r.id), spec.missing, spec.tooLarge], [[2], [1], [1]]);
  const xlsx = core.buildSpecXlsx(spec, laid, 'profnastil', meta, '2026-10-17', stamp);
  const xml = decode(readZip(xlsx).find((e) => e.name === 'xl/worksheets/sheet1.xml').data);
  assert.match(xml, /Внимание: скат №1 не рассчитан и не вошёл в спецификацию\./);
  assert.match(xml, /Скат №1 не рассчитан: он больше 1000 м или требует больше 20000 листов\./);
});

test('order title and dates read as the page shows them', () => {
  assert.equal(core.orderTitle(meta), 'Заказ №12 от 16.10.2026');
  assert.equal(core.orderTitle({ ...meta, orderNo: 20261016001 }), 'Заказ №20261016001 от 16.10.2026');
  assert.equal(core.fmtDate('2026-01-02'), '02.01.2026');
  assert.equal(core.fmtDate('02.01.2026'), '');
});
