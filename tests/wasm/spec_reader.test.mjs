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

// The totals handed in are deliberately wrong, so the Итого row can only show the sums
// of the rows above it when the reader really recalculates the formulas.
const material = { id: 'm1', name: 'Профнастил', usefulWidth: 1.15, fullWidth: 1.2, overlap: 0.2, eaveOverhang: 0.05 };
const meta = { orderNo: 7, orderDate: '2026-10-16', customer: 'Заказчик & Ко', company: '', responsible: 'Петров' };
const specData = {
  rows: [
    { id: 1, len: 6.2, area: 40.5, count: 12, run: 70.8, useful: 81.42, full: 84.96 },
    { id: 2, len: 3.1, area: 15.25, count: 5, run: 12.5, useful: 14.375, full: 15 },
  ],
  lengths: [{ len: 2.5, n: 5 }, { len: 5.9, n: 12 }],
  missing: [],
  eaves: [],
  total: { area: 1, count: 1, run: 1, useful: 1, full: 1 },
};
const stamp = { year: 2026, month: 10, day: 17, hours: 9, minutes: 5, seconds: 59 };

test('LibreOffice opens the workbook and its recalculated totals equal the bill', { skip: !has('libreoffice') && 'libreoffice is not installed' }, () => {
  const dir = mkdtempSync(join(tmpdir(), 'tarvex-xlsx-'));
  try {
    const file = join(dir, 'spec.xlsx');
    writeFileSync(file, core.buildSpecXlsx(specData, material, 'profnastil', meta, '2026-10-17', stamp));
    if (has('unzip')) execFileSync('unzip', ['-tq', file], { stdio: 'ignore' });
    const rows = rowsOf(convertToCsv(dir, file));
    assert.deepEqual(rows[14], ['Итого', '', '55.750', '17', '83.300', '95.795', '99.960']);
    assert.deepEqual(rows[18].slice(0, 3), ['2.500', '5', '12.500']);
    assert.deepEqual(rows[19].slice(0, 3), ['5.900', '12', '70.800']);
    assert.deepEqual(rows[20].slice(0, 3), ['Всего', '17', '83.300']);
    assert.equal(rows[3][1], 'Заказчик & Ко');
    assert.equal(rows[2][1], '—');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
