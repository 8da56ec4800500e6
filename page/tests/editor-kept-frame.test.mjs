// The editor keeps the part of its frame that the cursor does not change and draws over
// it only the cursor's marks; when only the opening under the cursor changes, it draws
// that part again for the two openings' boxes alone. Every such frame must be, pixel for
// pixel, the frame drawn whole.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { startBrowser } from './harness/index.mjs';
import { clickAt, moveTo, screenOf } from './editor-steps.mjs';
import { drawRing, pageWithSlope, rightClickAt, runTool } from './editor-session-steps.mjs';

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  page = await pageWithSlope(browser); // slope 1: 10 × 6 m
});
after(() => browser.close());

// A digest of the canvas's pixels, then of the same frame drawn whole.
const digest = () => {
  const c = document.getElementById('canvas');
  const words = new Uint32Array(c.getContext('2d').getImageData(0, 0, c.width, c.height).data.buffer);
  let h = 2166136261;
  for (let i = 0; i < words.length; i++) h = Math.imul(h ^ words[i], 16777619);
  return h >>> 0;
};
async function keptAndWhole() {
  const kept = await page.evaluate(digest);
  await page.evaluate(() => window.tarvexPage.drawWhole());
  return [kept, await page.evaluate(digest)];
}

async function assertEachSpot(spots) {
  for (const spot of spots) {
    await moveTo(page, spot);
    const [kept, whole] = await keptAndWhole();
    assert.equal(kept, whole, `cursor at ${JSON.stringify(spot)}`);
  }
}

// Squares side by side and one across two of them: hovered sound ones change, faulty ones
// do not, and the names of neighbours reach over each other. The last stands by the
// slope's corner, so that its box takes in the slope's outline, the axes and the rulers.
const square = (x, y, side = 0.6) => [{ x, y }, { x: x + side, y }, { x: x + side, y: y + side }, { x, y: y + side }];
const OPENINGS = [square(2, 2), square(2.8, 2), square(3.6, 2), square(3.4, 2.3, 0.6), square(2.2, 3.4, 1.2), square(0.25, 0.25)];
const OVER_OPENINGS = [
  { x: 2.3, y: 2.3 }, { x: 3.1, y: 2.2 }, { x: 3.5, y: 2.5 }, { x: 2.9, y: 2.9 }, { x: 2.8, y: 4 }, { x: 8, y: 5 },
  { x: 2.3, y: 2.3 }, { x: 0.55, y: 0.55 }, { x: 2.3, y: 2.3 }, { x: 0.55, y: 0.55 },
];

describe('a kept frame is the frame drawn whole', () => {
  test('an edited outline with the side under the cursor', async () => {
    await runTool(page, 1, 'edit');
    await assertEachSpot([{ x: 5, y: 0.02 }, { x: 5, y: 3 }, { x: 0.03, y: 2 }, { x: 10, y: 6.02 }]);
  });

  test('an outline reopened at a side, with its rubber band, guides and a typed length', async () => {
    await rightClickAt(page, { x: 5, y: 0 });
    await assertEachSpot([{ x: 4, y: 3 }, { x: 9.9, y: 6.1 }, { x: 0.1, y: 3 }]);
    await page.keyboard.type('2,5');
    const [kept, whole] = await keptAndWhole();
    assert.equal(kept, whole);
    await page.click('#btnCancel');
  });

  test('the openings session as the cursor passes over sound and faulty openings', async () => {
    await runTool(page, 1, 'hole');
    for (const ring of OPENINGS) await drawRing(page, ring);
    await assertEachSpot(OVER_OPENINGS);
  });

  test('the session after the canvas is set to its own size again, which clears it', async () => {
    await moveTo(page, { x: 2.3, y: 2.3 });
    await moveTo(page, { x: 8, y: 5 });
    await page.evaluate(() => window.dispatchEvent(new Event('resize')));
    await assertEachSpot([{ x: 8.1, y: 5 }, { x: 2.3, y: 2.3 }]);
  });

  test('the session after an opening vertex is dragged, and while an opening is drawn', async () => {
    const from = await screenOf(page, { x: 2.6, y: 2.6 });
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await moveTo(page, { x: 2.7, y: 2.9 });
    await page.mouse.up();
    await assertEachSpot(OVER_OPENINGS);
    await clickAt(page, { x: 6, y: 4 });
    await clickAt(page, { x: 7, y: 4 });
    await assertEachSpot([{ x: 7, y: 5 }, { x: 6.02, y: 5 }, { x: 3.1, y: 2.2 }]);
  });
});
