import { test } from 'node:test';
import assert from 'node:assert/strict';
import { core } from './core.mjs';

test('the catalogue constants arrive as plain values', () => {
  assert.equal(core.FACTORY_VERSION(), 3);
  assert.deepEqual(core.MAKERS().map((m) => [m.key, m.label]), [
    ['gl', 'Листград'],
    ['mp', 'Сталькров'],
    ['other', 'Прочие'],
  ]);
  assert.deepEqual(Object.keys(core.MAKERS()[2].table), []);
  assert.equal(core.FACTORY_TABLE().falts.length, 5);
  assert.deepEqual(core.FACTORY_TABLE_MP().metallocherepitsa[1].slice(0, 2), ['mp-mt-02', 'Металлочерепица Терра XL']);
  assert.deepEqual(core.FACTORY_FIXES()[0], {
    since: 3, group: 'metallocherepitsa', id: 'mp-mt-02', field: 'waveLength', from: 0.35, to: 0.4,
  });
});

test('makerOf and makerLabel read records and keys from the page', () => {
  const cases = [
    [null, null],
    [{ id: 'mp-f-01', factoryId: 'mp-f-01' }, 'mp'],
    [{ id: 'm_1_aaaaa', maker: 'gl' }, 'gl'],
    [{ id: 'm_1_aaaaa' }, 'other'],
  ];
  for (const [record, maker] of cases) assert.equal(core.makerOf(record), maker);
  assert.equal(core.makerLabel('mp'), 'Сталькров');
  assert.equal(core.makerLabel('nobody'), '');
});

test('factoryMaterial takes a row as the tables hold it', () => {
  const row = core.FACTORY_TABLE_MP().profnastil[0];
  const record = core.factoryMaterial('profnastil', row);
  assert.equal(record.id, 'mp-p-01');
  assert.equal(record.factoryId, 'mp-p-01');
  assert.equal(record.lmax, 12);
  assert.equal(record.eaveOverhang, 0);
});

test('the installation returns the catalogue, the stamp and the writes in order', () => {
  const first = core.installFactoryCatalog(null, null);
  assert.deepEqual(first.writes, ['stamp', 'catalog']);
  assert.equal(first.stamp.ids.length, 49);
  assert.deepEqual(first.catalog, core.factoryCatalog());

  const again = core.installFactoryCatalog(JSON.stringify(first.catalog), JSON.stringify(first.stamp));
  assert.deepEqual(again.writes, []);
  assert.deepEqual(again.catalog, first.catalog);
});

test('restoreFactoryGroup keeps an own record whole, unknown fields included', () => {
  const own = { id: 'm_1_aaaaa', maker: 'mp', name: 'Мой', colour: 'RAL 3005', lmax: 8 };
  const restored = core.restoreFactoryGroup({ falts: [own] }, 'falts', 'mp');
  assert.deepEqual(restored.falts.map((m) => m.id), ['mp-f-01', 'm_1_aaaaa']);
  assert.deepEqual(restored.falts[1], own);
  assert.deepEqual(Object.keys(restored.falts[1]), Object.keys(own));
});

test('parseCatalog gives an empty catalogue for anything but a stored object', () => {
  for (const text of [null, '', '{oops', '[1]', '7']) assert.deepEqual(core.parseCatalog(text), {});
  assert.deepEqual(core.parseCatalog('{"siding":[]}'), { siding: [] });
});
