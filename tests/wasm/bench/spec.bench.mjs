// Times the workbook of a full set (50 calculated slopes of 12 × 8 m) through the wasm
// module, as the Excel export calls it. Run: node tests/wasm/bench/spec.bench.mjs
import { core } from '../core.mjs';

const material = { id: 'bench', name: 'Профнастил С-21', usefulWidth: 1, fullWidth: 1.051, lmax: 6, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05 };
const meta = { orderNo: 12, orderDate: '2026-10-16', customer: 'ООО Заказчик', company: 'ИП Поставщик', responsible: 'Иванов' };
const stamp = { year: 2026, month: 10, day: 17, hours: 9, minutes: 5, seconds: 59 };
// Each slope: 12 columns of a 6 m sheet and a 2.25 m sheet (8.05 m with the eave and the lap).
const row = (id) => ({ id, len: 8, area: 96, count: 24, run: 99, useful: 99, full: 104.049 });
const spec = {
  rows: Array.from({ length: 50 }, (_, i) => row(i + 1)),
  lengths: [{ len: 2.25, n: 600 }, { len: 6, n: 600 }],
  missing: [],
  eaves: [],
  total: { area: 4800, count: 1200, run: 4950, useful: 4950, full: 5202.45 },
};

function time(name, run, rounds = 100) {
  for (let i = 0; i < 10; i += 1) run();
  const started = performance.now();
  for (let i = 0; i < rounds; i += 1) run();
  const ms = (performance.now() - started) / rounds;
  console.log(`${name.padEnd(16)} ${ms.toFixed(2)} ms`);
  return ms;
}

time('buildSpecXlsx', () => core.buildSpecXlsx(spec, material, 'profnastil', meta, '2026-10-17', stamp));
