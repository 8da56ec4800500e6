import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open());
  // Every answer is recorded, and so is every key that gets past the dialog.
  await page.evaluate(() => {
    window.answers = [];
    window.keysSeen = [];
    window.addEventListener('keydown', (e) => window.keysSeen.push(e.key));
    window.ask = (name, opts = {}) => window.tarvexPage.askConfirm(`Вопрос <b>${name}</b>`,
      () => window.answers.push(`${name}:yes`),
      {
        ...opts,
        onNo: () => window.answers.push(`${name}:no`),
        alt: opts.withAlt ? { label: 'Не сохранять', action: () => window.answers.push(`${name}:alt`) } : undefined,
      });
  });
});
after(() => browser.close());

const answers = () => page.evaluate(() => window.answers.splice(0));
const isOpen = () => page.$eval('#confirmBackdrop', (el) => el.classList.contains('open'));

describe('the question dialog', () => {
  test('shows its defaults with the focus on the yes button', async () => {
    await page.evaluate(() => window.ask('a'));
    const shown = await page.evaluate(() => ({
      title: document.getElementById('confirmTitle').textContent,
      text: document.getElementById('confirmText').innerHTML,
      no: document.getElementById('confirmNo').textContent,
      yes: document.getElementById('confirmYes').textContent,
      altHidden: document.getElementById('confirmAlt').hidden,
      focused: document.activeElement.id,
    }));
    assert.deepEqual(shown, {
      title: 'Подтверждение',
      text: 'Вопрос <b>a</b>', no: 'Отмена', yes: 'Пересчитать', altHidden: true, focused: 'confirmYes',
    });
    await page.keyboard.press('Escape');
    await answers();
  });

  const answerCases = [
    { name: 'yes button', act: () => page.click('#confirmYes'), expected: ['q:yes'] },
    { name: 'cancel button', act: () => page.click('#confirmNo'), expected: ['q:no'] },
    { name: 'third button runs only its own action', withAlt: true, act: () => page.click('#confirmAlt'), expected: ['q:alt'] },
    { name: 'Enter answers yes', act: () => page.keyboard.press('Enter'), expected: ['q:yes'] },
    { name: 'Tab to the cancel button, then Enter', withAlt: true, act: async () => { await page.keyboard.press('Shift+Tab'); await page.keyboard.press('Shift+Tab'); await page.keyboard.press('Enter'); }, expected: ['q:no'] },
    { name: 'Tab to the third button, then Enter', withAlt: true, act: async () => { await page.keyboard.press('Shift+Tab'); await page.keyboard.press('Enter'); }, expected: ['q:alt'] },
    { name: 'Esc answers cancel', act: () => page.keyboard.press('Escape'), expected: ['q:no'] },
    { name: 'a click beside the dialog answers cancel', act: () => page.mouse.click(20, 450), expected: ['q:no'] },
  ];
  for (const c of answerCases) {
    test(c.name, async () => {
      await page.evaluate((withAlt) => window.ask('q', { withAlt }), c.withAlt === true);
      await c.act();
      assert.deepEqual(await answers(), c.expected);
      assert.equal(await isOpen(), false);
    });
  }

  test('a click inside the dialog beside the buttons does nothing', async () => {
    await page.evaluate(() => window.ask('q'));
    await page.click('#confirmText');
    assert.equal(await isOpen(), true);
    assert.deepEqual(await answers(), []);
    await page.keyboard.press('Escape');
    await answers();
  });

  test('a new question replaces a pending one, whose answers never run', async () => {
    await page.evaluate(() => { window.ask('first'); window.ask('second', { title: 'Второй', yes: 'Сохранить' }); });
    assert.equal(await page.textContent('#confirmTitle'), 'Второй');
    assert.equal(await page.textContent('#confirmYes'), 'Сохранить');
    await page.click('#confirmNo');
    assert.deepEqual(await answers(), ['second:no']);
  });

  test('a yes action may ask the next question', async () => {
    await page.evaluate(() => window.tarvexPage.askConfirm('Первый', () => window.ask('next')));
    await page.click('#confirmYes');
    assert.equal(await isOpen(), true);
    await page.click('#confirmYes');
    assert.deepEqual(await answers(), ['next:yes']);
  });

  test('keeps every key away from the rest of the page while open', async () => {
    await page.evaluate(() => { window.keysSeen = []; window.ask('q'); });
    for (const key of ['5', 'Delete', 'Control+z', 'ArrowLeft', 'Escape']) await page.keyboard.press(key);
    await page.keyboard.press('x');
    assert.deepEqual(await page.evaluate(() => window.keysSeen), ['x']);
    await answers();
  });
});
