// The shell's keys as a person presses them, mostly in the Russian layout, where the
// shortcuts are matched by the keys' positions: the browser-reaction filter, the file and
// print shortcuts, Esc, Enter and the print window's arrows, with and without windows over
// the page.
import { after, before, beforeEach, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { pressKey, RU } from './harness/keys.mjs';

let browser;
let page;
let host;
before(async () => {
  browser = await startBrowser();
  ({ page, host } = await browser.open());
});
after(() => browser.close());

const press = (key, selector) => pressKey(page, key, selector);
const openOverlays = () => page.$$eval('.backdrop.open', (all) => all.map((el) => el.id));
const closeAll = () => page.evaluate(() => {
  document.querySelectorAll('.backdrop.open').forEach((el) => el.classList.remove('open'));
  document.activeElement?.blur();
});
const show = (id) => page.evaluate((i) => document.getElementById(i).classList.add('open'), id);
const ask = () => page.evaluate(() => window.tarvexPage.askConfirm('Вопрос', () => {}));
beforeEach(closeAll);

const PASSES = { cancelled: false, reached: true };
const FILTERED = { cancelled: true, reached: true };
const CONSUMED = { cancelled: true, reached: false };

describe('the browser-reaction filter', () => {
  const browserKeys = [
    ['F5', { key: 'F5', code: 'F5' }],
    ['BrowserRefresh', { key: 'BrowserRefresh' }],
    ['Ctrl+R', { ...RU.R, ctrl: true }],
    ['Ctrl+Shift+R', { key: 'К', code: 'KeyR', ctrl: true, shift: true }],
    ['Meta+R', { ...RU.R, meta: true }],
    ['Alt+Left', { key: 'ArrowLeft', code: 'ArrowLeft', alt: true }],
    ['Alt+Right', { key: 'ArrowRight', code: 'ArrowRight', alt: true }],
    ['Alt+Home', { key: 'Home', code: 'Home', alt: true }],
    ['BrowserBack', { key: 'BrowserBack' }],
    ['BrowserForward', { key: 'BrowserForward' }],
    ['F3', { key: 'F3', code: 'F3' }],
    ['F7', { key: 'F7', code: 'F7' }],
    ['Ctrl+F', { ...RU.F, ctrl: true }],
    ...['G', 'U', 'H', 'J', 'D', 'N', 'T', 'W'].map((l) => [`Ctrl+${l}`, { key: l.toLowerCase(), code: `Key${l}`, ctrl: true }]),
    ['Ctrl+plus', { key: '+', code: 'Equal', ctrl: true, shift: true }],
    ['Ctrl+minus', { key: '-', code: 'Minus', ctrl: true }],
    ['Ctrl+equals', { key: '=', code: 'Equal', ctrl: true }],
    ['Ctrl+0', { key: '0', code: 'Digit0', ctrl: true }],
    ['Ctrl+numpad plus', { key: '+', code: 'NumpadAdd', ctrl: true }],
    ['Ctrl+numpad minus', { key: '-', code: 'NumpadSubtract', ctrl: true }],
    ['Ctrl+numpad 0', { key: '0', code: 'Numpad0', ctrl: true }],
    ['Ctrl with "+" on another position', { key: '+', code: 'BracketRight', ctrl: true }],
  ];
  test('cancels the browser keys and still lets the page see them', async () => {
    for (const [name, key] of browserKeys) assert.deepEqual(await press(key), FILTERED, name);
  });

  const pageKeys = [
    ['Ctrl+Z', { key: 'z', code: 'KeyZ', ctrl: true }],
    ['Ctrl+Z in the Russian layout', { key: 'я', code: 'KeyZ', ctrl: true }],
    ['a plain letter', RU.S],
    ['Alt with a letter', { key: 'f', code: 'KeyF', alt: true }],
    ['a plain arrow', { key: 'ArrowLeft', code: 'ArrowLeft' }],
    ['Delete', { key: 'Delete', code: 'Delete' }],
    ['Ctrl+Alt+S (AltGr)', { ...RU.S, ctrl: true, alt: true }],
  ];
  test('leaves the page its own keys with their defaults', async () => {
    for (const [name, key] of pageKeys) assert.deepEqual(await press(key), PASSES, name);
  });

  test('sees every key before a question stops it', async () => {
    await ask();
    for (const key of [{ key: 'F5', code: 'F5' }, { ...RU.R, ctrl: true }, { ...RU.P, ctrl: true }]) {
      assert.deepEqual(await press(key), { cancelled: true, reached: false }, key.code);
    }
  });

  test('cancels Ctrl with the wheel only', async () => {
    const wheel = (ctrlKey) => page.evaluate((ctrl) => {
      const event = new WheelEvent('wheel', { deltaY: -100, ctrlKey: ctrl, bubbles: true, cancelable: true });
      document.getElementById('side').dispatchEvent(event);
      return event.defaultPrevented;
    }, ctrlKey);
    assert.deepEqual([await wheel(true), await wheel(false)], [true, false]);
  });

  test('opens the context menu only where text is typed', async () => {
    const cases = [
      ['text input', '<input type="text">', 'input', false],
      ['text area', '<textarea></textarea>', 'textarea', false],
      ['editable element', '<div contenteditable="true"><b>текст</b></div>', 'b', false],
      ['plain text', '<p>текст</p>', 'p', true],
      ['button', '<button type="button">Кнопка</button>', 'button', true],
    ];
    for (const [name, markup, inner, cancelled] of cases) {
      const got = await page.evaluate(([html, sel]) => {
        const box = document.createElement('div');
        box.innerHTML = html;
        document.getElementById('side').append(box);
        const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
        box.querySelector(sel).dispatchEvent(event);
        box.remove();
        return event.defaultPrevented;
      }, [markup, inner]);
      assert.equal(got, cancelled, name);
    }
    const onCanvas = await page.evaluate(() => {
      const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true, button: 2 });
      document.getElementById('canvas').dispatchEvent(event);
      return event.defaultPrevented;
    });
    assert.equal(onCanvas, true, 'canvas');
  });
});

describe('the file and print shortcuts', () => {
  const windows = {
    about: () => show('aboutBackdrop'),
    help: () => show('helpBackdrop'),
    'bill of materials': () => show('specBackdrop'),
    'material wizard': () => show('mwBackdrop'),
  };
  const fileKeys = { 'Ctrl+S': { ...RU.S, ctrl: true }, 'Ctrl+Shift+S': { ...RU.shiftS, ctrl: true }, 'Ctrl+O': { ...RU.O, ctrl: true } };

  test('do nothing while a window lies over the page, and the key goes on', async () => {
    const asked = host.dialogs.length;
    for (const [name, open] of Object.entries(windows)) {
      await closeAll();
      await open();
      for (const [keyName, key] of Object.entries(fileKeys)) assert.deepEqual(await press(key), PASSES, `${keyName} over ${name}`);
      assert.deepEqual(await press({ ...RU.P, ctrl: true }), CONSUMED, `Ctrl+P over ${name}`);
    }
    assert.equal(host.dialogs.length, asked);
  });

  test('are taken by the shell when no window is open, in any layout, with Meta as Ctrl', async () => {
    const latin = [{ key: 's', code: 'KeyS', ctrl: true }, { key: 's', code: 'Semicolon', ctrl: true }];
    for (const key of [...Object.values(fileKeys), { ...RU.S, meta: true }, ...latin]) {
      assert.deepEqual(await press(key), CONSUMED, JSON.stringify(key));
    }
    assert.deepEqual(await press({ ...RU.S, ctrl: true, alt: true }), PASSES, 'AltGr is no Ctrl');
    assert.deepEqual(await press({ key: 'l', code: 'KeyS', ctrl: true }), PASSES, 'a Latin letter counts as typed');
  });

  test('a question takes every key, the shortcuts too', async () => {
    const asked = host.dialogs.length;
    await ask();
    for (const key of Object.values(fileKeys)) assert.deepEqual(await press(key), { cancelled: false, reached: false });
    assert.equal(host.dialogs.length, asked);
  });

  test('Ctrl+P never reaches the page or the screen\'s printing', async () => {
    for (const key of [{ ...RU.P, ctrl: true }, { ...RU.P, meta: true }]) assert.deepEqual(await press(key), CONSUMED);
    assert.deepEqual(await press({ ...RU.P, ctrl: true, alt: true }), FILTERED, 'Ctrl+Alt+P is no shortcut');
  });
});

describe('Esc, Enter and the arrows', () => {
  const esc = { key: 'Escape', code: 'Escape' };

  test('Esc closes an open menu and goes no further', async () => {
    await page.click('#menubar .mb-menu:first-child .mb-top');
    assert.deepEqual(await press(esc), { cancelled: false, reached: false });
    assert.equal(await page.$$eval('.mb-menu.open', (all) => all.length), 0);
    assert.deepEqual(await press(esc), PASSES);
  });

  for (const id of ['reqBackdrop', 'specBackdrop', 'aboutBackdrop', 'prBackdrop']) {
    test(`Esc under a question closes only the question, then ${id}`, async () => {
      await show(id);
      await ask();
      await press(esc);
      assert.deepEqual(await openOverlays(), [id]);
      await press(esc);
      assert.deepEqual(await openOverlays(), []);
    });
  }

  test('Esc closes the requisites over the print window first', async () => {
    await show('prBackdrop');
    await show('reqBackdrop');
    await press(esc);
    assert.deepEqual(await openOverlays(), ['prBackdrop']);
  });

  test('Esc leaves the help window open and goes on', async () => {
    await show('helpBackdrop');
    assert.deepEqual(await press(esc), PASSES);
    assert.deepEqual(await openOverlays(), ['helpBackdrop']);
  });

  test('the arrows turn the print window\'s pages except from a text field', async () => {
    await show('prBackdrop');
    await page.evaluate(() => {
      const box = document.createElement('div');
      box.id = 'testFields';
      box.innerHTML = '<input type="text" id="tText"><input type="checkbox" id="tCheck"><select id="tSelect"><option>1</option></select>';
      document.getElementById('prList').append(box);
    });
    const left = { key: 'ArrowLeft', code: 'ArrowLeft' };
    const right = { key: 'ArrowRight', code: 'ArrowRight' };
    assert.deepEqual(await press(left), CONSUMED);
    assert.deepEqual(await press(right, '#tCheck'), CONSUMED, 'a checkbox is no text field');
    assert.deepEqual(await press(right, '#tText'), PASSES);
    assert.deepEqual(await press(left, '#tSelect'), PASSES);
    await show('reqBackdrop');
    assert.deepEqual(await press(left), PASSES, 'not under the requisites');
    await page.evaluate(() => document.getElementById('testFields').remove());
  });

  test('Enter in a requisites field is the dialog\'s own, elsewhere it goes on', async () => {
    await page.evaluate(() => {
      const input = document.createElement('input');
      input.id = 'tReqField';
      document.getElementById('reqBody').append(input);
    });
    await show('reqBackdrop');
    const enter = { key: 'Enter', code: 'Enter' };
    assert.deepEqual(await press(enter, '#tReqField'), CONSUMED);
    assert.deepEqual(await press(enter, '#reqOk'), PASSES);
    await page.evaluate(() => document.getElementById('tReqField').remove());
  });
});
