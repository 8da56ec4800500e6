// The scenes the frame benchmarks and the canvas comparison share, built by clicks as a
// person would: a set of 50 slopes whose last one is an outline of 100 vertices (edited
// closed, reopened at a side, or with 50 openings in its openings session), and the
// 60 x 9 m facade of horizontal siding "gl-s-01" on the layout screen (about 380 sheets).
import { freshPage, openGroup } from '../tests/catalogue-steps.mjs';
import { clickAt, moveTo, screenOf, slopesOf } from '../tests/editor-steps.mjs';

export const VERTICES = 100;

// A ring of 100 vertices about 19 px apart on the overview's scale; its first side spans
// two steps, so that a right click on its middle is on the side, not on a vertex.
const ring = Array.from({ length: VERTICES }, (_, k) => {
  const a = (2 * Math.PI * (k === 0 ? 0 : k + 1)) / (VERTICES + 1);
  return { x: 11 + 10 * Math.cos(a), y: 11 + 10 * Math.sin(a) };
});

// 49 small slopes and the ring as slope 50.
export async function buildSlopes(page) {
  for (let i = 0; i < 49; i++) {
    for (const p of [{ x: 1, y: 1 }, { x: 4, y: 1 }, { x: 1, y: 3 }, { x: 1, y: 1 }]) await clickAt(page, p);
    await page.click('#btnFinish');
  }
  for (const p of ring) await clickAt(page, p);
  await clickAt(page, ring[0]);
  await page.click('#btnFinish');
}

export async function editClosedOutline(page) {
  await page.click('#list .item[data-id="50"] .pickbox');
  await page.click('.tool[data-act="edit"]');
}

// Reopens the edited outline at its first side (closing moved the ring onto the axes).
export async function reopenOutline(page) {
  const [a, b] = (await slopesOf(page))[49].points;
  const side = await screenOf(page, { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 });
  await page.mouse.click(side.x, side.y, { button: 'right' });
}

// Drops the edit and opens the ring's openings session with 50 openings of 0.6 m drawn
// by clicks, in five rows of ten.
export async function openingsSession(page) {
  await page.click('#btnCancel');
  await page.click('#list .item[data-id="50"] .pickbox');
  await page.click('.tool[data-act="hole"]');
  for (let j = 0; j < 5; j++) {
    for (let i = 0; i < 10; i++) {
      const x = 3.5 + 1.3 * i;
      const y = 7 + 1.3 * j;
      for (const p of [{ x, y }, { x: x + 0.6, y }, { x: x + 0.6, y: y + 0.6 }, { x, y: y + 0.6 }, { x, y }]) await clickAt(page, p);
    }
  }
}

// The facade drawn by typed lengths on a fresh page, zoomed out until its far corner is
// on the canvas, and stored; the layout screen is not opened yet.
export async function buildFacade(browser) {
  const { page } = await freshPage(browser);
  await openGroup(page, 'siding');
  await page.check('input[name="matPick"][value="gl-s-01"]');
  await page.click('#btnNext');
  const onCanvas = (p) => page.evaluate((q) => {
    const s = window.tarvexPage.worldToScreen(q);
    const c = document.getElementById('canvas').getBoundingClientRect();
    return s.x > 20 && s.x < c.width - 20 && s.y > 20 && s.y < c.height - 20;
  }, p);
  while (!(await onCanvas({ x: 61, y: 10 }))) await page.click('#btnZoomOut');
  // The cursor points half a side away: a point a metre off is a few pixels at this zoom,
  // where the snaps would bend the direction.
  await clickAt(page, { x: 0, y: 0 });
  for (const [toward, length] of [[{ x: 30, y: 0 }, '60'], [{ x: 60, y: 4.5 }, '9'], [{ x: 30, y: 9 }, '60']]) {
    await moveTo(page, toward);
    await page.keyboard.type(length);
    await page.keyboard.press('Enter');
  }
  await clickAt(page, { x: 0, y: 0 });
  await page.click('#btnFinish');
  return page;
}

// The layout screen of the stored facade with lying panels.
export async function facadeLayout(page) {
  await page.click('#btnLayoutAll');
  await page.click('#spOrientH');
}
