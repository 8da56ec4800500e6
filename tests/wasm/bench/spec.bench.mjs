// Times the bill of materials and the workbook of a full set (50 calculated slopes of
// 12 × 8 m) through the wasm module, as the bill-of-materials window and the Excel export
// call them, conversions included. Run: node tests/wasm/bench/spec.bench.mjs
import { core } from '../core.mjs';
import { timePerCall } from './timing.mjs';

const material = {
  id: 'bench', name: 'Профнастил С-21', usefulWidth: 1, fullWidth: 1.051, lmax: 6, lmin: 0.5,
  overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right',
};
const polygons = Array.from({ length: 50 }, (_, i) => ({
  id: i + 1, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: 12, y: 0 }, { x: 12, y: 8 }, { x: 0, y: 8 }],
}));
const set = { polygons, material, groupKey: 'profnastil', computed: polygons.map((p) => p.id), layoutState: {} };
const meta = { orderNo: 12, orderDate: '2026-10-16', customer: 'ООО Заказчик', company: 'ИП Поставщик', responsible: 'Иванов' };
const stamp = { year: 2026, month: 10, day: 17, hours: 9, minutes: 5, seconds: 59 };

const spec = core.buildSpecData(set);
const ms = (us) => `${(us / 1000).toFixed(2)} ms`;
const data = timePerCall(() => core.buildSpecData(set));
const xlsx = timePerCall(() => core.buildSpecXlsx(spec, material, 'profnastil', meta, '2026-10-17', stamp));
console.log(`${spec.rows.length} slopes, ${spec.total.count} sheets`);
console.log(`buildSpecData   ${ms(data)}`);
console.log(`buildSpecXlsx   ${ms(xlsx)}`);
console.log(`both together   ${ms(data + xlsx)} (target: under 20 ms)`);
