import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  baseName, blobToBase64, escapeHtmlMain, joinPath, safeFileName, withExt,
} from '../src/project/desktop.js';

const table = (name, fn, cases) => describe(name, () => {
  for (const [input, expected] of cases) {
    test(`${JSON.stringify(input)} -> ${JSON.stringify(expected)}`, () => assert.equal(fn(...input), expected));
  }
});

table('baseName', baseName, [
  [['C:\\Проекты\\Дом.tvp'], 'Дом.tvp'],
  [['/home/user/Дом.tvp'], 'Дом.tvp'],
  [['/home/user\\mixed/a\\b.tvp'], 'b.tvp'],
  [['Дом.tvp'], 'Дом.tvp'],
  [['/home/user/'], ''],
  [[undefined], ''],
  [[null], ''],
]);

table('joinPath', joinPath, [
  [['/home/user', 'a.png'], '/home/user/a.png'],
  [['/home/user/', 'a.png'], '/home/user/a.png'],
  [['/home/user//\\', 'a.png'], '/home/user/a.png'],
  [['C:\\Pictures\\', 'a.png'], 'C:\\Pictures/a.png'],
]);

table('withExt', withExt, [
  [['/a/b.TVP', '.tvp'], '/a/b.TVP'],
  [['/a/b.tvp.json', '.tvp'], '/a/b.tvp.json.tvp'],
  [['/a/b', '.xlsx'], '/a/b.xlsx'],
]);

table('safeFileName', safeFileName, [
  [['Заказ №12 от 01.02.2025'], 'Заказ №12 от 01.02.2025'],
  [['a/b\\c:d*e?f"g<h>i|j'], 'a-b-c-d-e-f-g-h-i-j'],
  [['a:/\\b'], 'a-b'],
  [['\\/:*?"<>|'], '-'],
  [['  Дом  '], 'Дом'],
  [['   '], 'Проект'],
  [[''], 'Проект'],
]);

table('escapeHtmlMain', escapeHtmlMain, [
  [['ООО "Рога & <Копыта>" d\'Art'], 'ООО &quot;Рога &amp; &lt;Копыта&gt;&quot; d&#39;Art'],
  [[42], '42'],
]);

table('blobToBase64', (bytes) => blobToBase64(bytes), [
  [[new Uint8Array([])], ''],
  [[new Uint8Array([0xfb])], '+w=='],
  [[new Uint8Array([0xff, 0xfe, 0x3f])], '//4/'],
  [[new Uint8Array(70000).fill(65)], Buffer.alloc(70000, 65).toString('base64')],
]);
