import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { escapeHtml, fmt } from '../src/catalogue/text.js';

const table = (name, fn, cases) => describe(name, () => {
  for (const [input, expected] of cases) {
    test(`${JSON.stringify(input)} -> ${JSON.stringify(expected)}`, () => assert.equal(fn(input), expected));
  }
});

table('fmt', fmt, [
  [1.18, '1.180'],
  ['0.5', '0.500'],
  ['', '0.000'],
  ['abc', '0.000'],
  [undefined, '0.000'],
  [null, '0.000'],
  [Infinity, '0.000'],
]);

table('escapeHtml', escapeHtml, [
  ['Профнастил С8', 'Профнастил С8'],
  ['<img src=x onerror=alert(1)>', '&lt;img src=x onerror=alert(1)&gt;'],
  ['"Север" & \'Юг\'', '&quot;Север&quot; &amp; &#39;Юг&#39;'],
  [undefined, ''],
  [5, '5'],
]);
