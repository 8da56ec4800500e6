// The real program hands a file's text to the page through a one-time address on its own
// scheme: the page's read_text_file gives the text as stored, or fails with the host's texts.
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { waitForStatus } from '../../page/tests/harness/status-lines.mjs';
import { startSession } from './program.mjs';

let session;
let page;
const file = (name) => path.join(session.base, 'Проекты', name);

before(async () => {
  session = await startSession();
  mkdirSync(path.join(session.base, 'Проекты'));
  session.launch([]);
  page = await session.connect();
});
after(() => session?.stop());

// The page's answer to read_text_file: the text, or the rejection's value as `{ error }`.
const read = (at) => page.evaluate((p) => window.tarvexHost.core.invoke('read_text_file', { path: p })
  .then((text) => text, (error) => ({ error })), at);

test('a file\'s text reaches the page as stored', async () => {
  // Past the engine's transfer chunks, with characters of two to four bytes across them.
  const text = `\uFEFF{\r\n "name": "Дом Петрова 🏠",\n "x": "${'ёж€𝄞'.repeat(200000)}"\r\n}`;
  const cases = [
    ['Дом.tvp', text],
    ['пустой.tvp', ''],
    ['метка.tvp', '\uFEFF'],
  ];
  for (const [name, stored] of cases) {
    writeFileSync(file(name), stored);
    const received = await read(file(name));
    assert.equal(typeof received, 'string', `${name}: ${JSON.stringify(received)}`);
    assert.ok(received === stored, `${name}: ${received.length} characters, ${stored.length} stored`);
  }
});

test('a file the host refuses rejects with the host\'s text', async () => {
  writeFileSync(file('cp1251.tvp'), Buffer.from([0xc4, 0xee, 0xec]));
  writeFileSync(file('cut.tvp'), Buffer.from([0x6f, 0x6b, 0xe2, 0x82]));
  const cases = [
    [file('cp1251.tvp'), 'stream did not contain valid UTF-8'],
    [file('cut.tvp'), 'stream did not contain valid UTF-8'],
    [file('нет.tvp'), 'No such file or directory (os error 2)'],
    [path.join(session.base, 'Проекты'), 'Is a directory (os error 21)'],
    [null, 'invalid args `path` for command `read_text_file`: invalid type: null, expected a string'],
  ];
  for (const [at, error] of cases) assert.deepEqual(await read(at), { error }, String(at));
});

// The address is taken from the page's own request, which is sent elsewhere instead: the
// read fails, and the address is still unused.
test('an address gives its file once, to the page only', async () => {
  writeFileSync(file('Склад.tvp'), '{"name": "Склад"}');
  const outcome = await page.evaluate(async (at) => {
    const open = XMLHttpRequest.prototype.open;
    let address;
    XMLHttpRequest.prototype.open = function divert(method, url) {
      address = url;
      return open.call(this, method, '/read/00000000000000000000000000000000');
    };
    const diverted = await window.tarvexHost.core.invoke('read_text_file', { path: at })
      .then(() => 'read', (error) => error);
    XMLHttpRequest.prototype.open = open;
    const get = (url) => new Promise((resolve) => {
      const request = new XMLHttpRequest();
      request.open('GET', url);
      request.onload = () => resolve(request.responseText);
      request.onerror = () => resolve('failed');
      request.send();
    });
    // A frame of another origin (a sandboxed one's is opaque) is refused, and leaves it.
    const frame = document.createElement('iframe');
    frame.sandbox = 'allow-scripts';
    frame.srcdoc = `<script>const r = new XMLHttpRequest(); r.open('GET', ${JSON.stringify(new URL(address, location.href).href)});
      r.onload = () => parent.postMessage('served', '*'); r.onerror = () => parent.postMessage('failed', '*'); r.send();</script>`;
    const fromFrame = new Promise((resolve) => window.addEventListener('message', (e) => resolve(e.data), { once: true }));
    document.body.append(frame);
    const framed = await fromFrame;
    frame.remove();
    return { address, diverted, framed, first: await get(address), second: await get(address) };
  }, file('Склад.tvp'));
  assert.match(outcome.address, /^\/read\/[0-9a-f]{32}$/);
  assert.deepEqual(outcome, {
    address: outcome.address,
    diverted: 'the file\'s text did not reach the page',
    framed: 'failed',
    first: '{"name": "Склад"}',
    second: 'failed',
  });
});

test('a transfer that fails ends the open with the page\'s own message', async () => {
  writeFileSync(file('Гараж.tvp'), '{"format": "tarvex-project"}');
  await page.evaluate(() => {
    const open = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function divert(method) {
      XMLHttpRequest.prototype.open = open;
      return open.call(this, method, '/read/00000000000000000000000000000000');
    };
  });
  session.launch([file('Гараж.tvp')]);
  assert.deepEqual(await waitForStatus(page, 'Не удалось открыть проект'),
    ['Не удалось открыть проект: файл повреждён или не читается.', true]);
});
