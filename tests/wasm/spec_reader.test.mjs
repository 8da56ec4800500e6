// The workbook as real readers see it: unzip tests the archive, LibreOffice opens it,
// recalculates every formula and writes the shown values as CSV.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { core } from './core.mjs';

const has = (program) => {
  try {
    execFileSync('sh', ['-c', `command -v ${program}`], { stdio: 'ignore' });
    return true;
  } catch {
    return false;
  }
};

// LibreOffice keeps cached values of .xlsx files unless told to recalculate on load.
const RECALC_ALWAYS = `<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
`;

// Comma-separated, UTF-8, values as shown (format "0.000"), English number format.
const CSV_FILTER = 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,true';

function convertToCsv(dir, file) {
  const profile = join(dir, 'profile');
  mkdirSync(join(profile, 'user'), { recursive: true });
  writeFileSync(join(profile, 'user', 'registrymodifications.xcu'), RECALC_ALWAYS);
  execFileSync('libreoffice', [`-env:UserInstallation=file://${profile}`, '--headless', '--convert-to', CSV_FILTER, '--outdir', dir, file], { stdio: 'ignore', timeout: 120000 });
  return readFileSync(file.replace(/\.xlsx$/, '.csv'), 'utf8');
}

const rowsOf = (csv) => csv.trimEnd().split('\n').map((line) => line.split(','));

const material = { id: 'm1', name: 'Профнастил', usefulWidth: 1.15, fullWidth: 1.2, lmax: 6, lmin: 0.5, overlap: 0.2, eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right' };
const meta = { orderNo: 7, orderDate: '2026-10-16', customer: 'Заказчик & Ко', company: '', responsible: 'Петров' };
const rect = (id, w, h) => ({ id, color: '#d6a24c', points: [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }] });
const set = { polygons: [rect(1, 12, 8), rect(2, 5.5, 3.3)], material, groupKey: 'profnastil', computed: [1, 2], layoutState: {} };
const spec = core.buildSpecData(set);
// The totals handed to the writer are deliberately wrong, so the Итого row can only show
// the bill's totals when the reader really recalculates the formulas.
const wronglyCached = { ...spec, total: { area: 1, count: 1, run: 1, useful: 1, full: 1 } };
const stamp = { year: 2026, month: 10, day: 17, hours: 9, minutes: 5, seconds: 59 };

test('LibreOffice opens the workbook and its recalculated totals equal the bill', { skip: !has('libreoffice') && 'libreoffice is not installed' }, () => {
  const dir = mkdtempSync(join(tmpdir(), 'tarvex-xlsx-'));
  try {
    const file = join(dir, 'spec.xlsx');
    writeFileSync(file, core.buildSpecXlsx(wronglyCached, material, 'profnastil', meta, '2026-10-17', stamp));
    if (has('unzip')) execFileSync('unzip', ['-tq', file], { stdio: 'ignore' });
    const rows = rowsOf(convertToCsv(dir, file));
    const t = spec.total;
    assert.deepEqual(rows[14], ['Итого', '', ...[t.area, t.count, t.run, t.useful, t.full].map((v, i) => (i === 1 ? String(v) : v.toFixed(3)))]);
    const lengthRows = rows.slice(18, 18 + spec.lengths.length);
    assert.deepEqual(lengthRows.map((r) => r.slice(0, 2)), spec.lengths.map((l) => [l.len.toFixed(3), String(l.n)]));
    const metres = spec.lengths.reduce((sum, l) => sum + l.len * l.n, 0);
    assert.deepEqual(rows[18 + spec.lengths.length].slice(0, 3), ['Всего', String(t.count), metres.toFixed(3)]);
    assert.equal(rows[3][1], 'Заказчик & Ко');
    assert.equal(rows[2][1], '—');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

// Every sheet of the calculated slope deleted by hand: the bill has a row but nothing to order.
test('LibreOffice reads the totals of a bill with nothing to order without an error', { skip: !has('libreoffice') && 'libreoffice is not installed' }, () => {
  const dir = mkdtempSync(join(tmpdir(), 'tarvex-xlsx-'));
  try {
    const slope = rect(1, 2, 2);
    const mods = Object.fromEntries(core.buildSheets(slope, material, 'profnastil', {}, 0).sheets.map((s) => [s.id, { deleted: true }]));
    const empty = core.buildSpecData({ polygons: [slope], material, groupKey: 'profnastil', computed: [1], layoutState: { 1: { mods } } });
    assert.deepEqual(empty.lengths, []);
    const file = join(dir, 'empty.xlsx');
    writeFileSync(file, core.buildSpecXlsx(empty, material, 'profnastil', meta, '2026-10-17', stamp));
    const rows = rowsOf(convertToCsv(dir, file));
    assert.deepEqual(rows.find((r) => r[0] === 'Всего').slice(0, 3), ['Всего', '0', '0.000']);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
