import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  ({ page } = await browser.open({ beforeLoad: (p) => p.clock.install() }));
  // From here on the page's time moves only when the test moves it.
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
});
after(() => browser.close());

const status = () => page.$eval('#ioStatus', (el) => ({ text: el.textContent, error: el.classList.contains('error') }));
const earlier = () => page.$$eval('#ioEarlier > *', (list) => list.map((el) => el.textContent));
const show = (text, isError) => page.evaluate(([t, e]) => window.tarvexPage.showIoStatus(t, e), [text, isError]);

describe('the status line', () => {
  test('clears a message 4 s after it arrived', async () => {
    await show('Проект сохранён', false);
    await page.clock.runFor(3999);
    assert.deepEqual(await status(), { text: 'Проект сохранён', error: false });
    await page.clock.runFor(1);
    assert.equal((await status()).text, '');
  });

  test('keeps a second message 4 s from its own arrival', async () => {
    await show('первое', false);
    await page.clock.runFor(3000);
    await show('второе', false);
    await page.clock.runFor(3999);
    assert.equal((await status()).text, 'второе');
    await page.clock.runFor(1);
    assert.equal((await status()).text, '');
  });

  test('shows an error in the error style and drops it with the next plain message', async () => {
    await show('Не удалось сохранить: нет места', true);
    assert.deepEqual(await status(), { text: 'Не удалось сохранить: нет места', error: true });
    await show('Проект сохранён', false);
    assert.deepEqual(await status(), { text: 'Проект сохранён', error: false });
  });

  test('keeps an error that newer messages displace, and a message that an error displaces, above them, each once and three at most, until the line clears', async () => {
    await page.clock.runFor(4000);
    // Each step: the message shown, whether it is an error, and the messages then kept above it.
    const steps = [
      ['Не удалось записать настройки', true, []],
      ['Открыт проект: Дом', false, ['Не удалось записать настройки']],
      ['Проект сохранён', false, ['Не удалось записать настройки']],
      ['Ошибка Б', true, ['Не удалось записать настройки', 'Проект сохранён']],
      ['Ошибка В', true, ['Не удалось записать настройки', 'Проект сохранён', 'Ошибка Б']],
      ['Ошибка Г', true, ['Проект сохранён', 'Ошибка Б', 'Ошибка В']],
      ['Ошибка Д', true, ['Ошибка Б', 'Ошибка В', 'Ошибка Г']],
      // The same error again is on the line, not above it as well.
      ['Ошибка В', true, ['Ошибка Б', 'Ошибка Г', 'Ошибка Д']],
    ];
    for (const [text, isError, kept] of steps) {
      await show(text, isError);
      await page.clock.runFor(1000);
      assert.deepEqual([await status(), await earlier()], [{ text, error: isError }, kept], text);
    }
    await page.clock.runFor(2999);
    assert.equal((await earlier()).length, 3);
    await page.clock.runFor(1);
    assert.deepEqual([(await status()).text, await earlier()], ['', []]);
  });

  test('shows a kept message in the look it had on the line', async () => {
    await show('Открыт проект: Дом (скатов: 1)', false);
    await show('Резервная копия проекта не читается', true);
    await show('Ошибка Б', true);
    const looks = await page.$$eval('#ioEarlier > *', (list) => list.map((el) => [el.textContent, getComputedStyle(el).color]));
    const [okColour, errorColour] = await page.evaluate(() => ['--ok', '--danger'].map((name) => {
      const probe = document.createElement('div');
      probe.style.color = `var(${name})`;
      document.body.append(probe);
      const colour = getComputedStyle(probe).color;
      probe.remove();
      return colour;
    }));
    assert.deepEqual(looks, [['Открыт проект: Дом (скатов: 1)', okColour], ['Резервная копия проекта не читается', errorColour]]);
    await page.clock.runFor(4000);
  });
});
