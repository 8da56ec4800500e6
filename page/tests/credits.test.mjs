// The generated credits page, read as a person reads it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildCredits } from '../credits/build-credits.mjs';

test('the credits\' own sentences never end in a doubled full stop', async () => {
  const page = await buildCredits();
  // Licence texts are quoted as they stand; only the page's own prose is checked.
  const prose = page.replace(/<(pre|style)>[\s\S]*?<\/\1>/g, '').replace(/<[^>]+>/g, '');
  assert.deepEqual(prose.match(/[^.]{0,30}\.\.(?!\.)/g) ?? [], []);
  assert.match(prose, /All rights reserved\. Лицензия: /);
});
