// Times the editor's frame per mouse move, painting included, in the test harness's
// Chromium at 1440 x 900: a set of 50 slopes, the shown one an outline of 100 vertices,
// first edited as a closed outline (also with one of its vertices dragged), then
// reopened at a side (an open contour with alignment guides and the rubber band), and
// last in its openings session with 50 openings (also with every move changing the opening
// under the cursor). Each move's frame is the handling of
// the event, any animation frame it asked for and the painting of the canvas (forced by
// reading a pixel), without the wait for the display. With --profile each sweep's CPU
// profile is summed by function.
// Usage: node page/bench/editor-frame.mjs [moves] [--profile]
import { startBrowser } from '../tests/harness/index.mjs';
import { screenOf } from '../tests/editor-steps.mjs';
import { frameTimes, installFrameTimer, summary, timedMove } from './frame-timer.mjs';
import { startProfile } from './profile.mjs';
import { buildSlopes, editClosedOutline, openingsSession, reopenOutline, VERTICES } from './scenes.mjs';

const moves = Number(process.argv.find((a) => /^\d+$/.test(a)) ?? 200);
const profiling = process.argv.includes('--profile');

const browser = await startBrowser();
const { page } = await browser.open();
await buildSlopes(page);
await editClosedOutline(page);
await installFrameTimer(page);

// A circle of 150 px round the ring's centre, crossing the outline's sides and, in the
// session, the openings, so the side or the opening under the cursor changes.
async function sweep(title) {
  const centre = await screenOf(page, { x: 10, y: 10 });
  await frameTimes(page);
  const stop = profiling ? await startProfile(page) : null;
  for (let i = 0; i < moves; i++) {
    const a = (2 * Math.PI * i) / moves;
    await timedMove(page, centre.x + 150 * Math.cos(a), centre.y + 150 * Math.sin(a));
  }
  console.log(`${title}: ${summary(await frameTimes(page))} moves`);
  if (stop) console.log(await stop());
}

await sweep(`closed outline of ${VERTICES} vertices`);
// A vertex of the closed outline dragged round a small circle: the scene changes in
// every frame.
const vertex = await screenOf(page, (await page.evaluate(() => window.tarvexPage.contour()))[30]);
await page.mouse.move(vertex.x, vertex.y);
await page.mouse.down();
await frameTimes(page);
for (let i = 0; i < moves; i++) {
  const a = (2 * Math.PI * i) / moves;
  await timedMove(page, vertex.x + 30 * Math.sin(a), vertex.y - 30 + 30 * Math.cos(a));
}
console.log(`a vertex of that outline dragged: ${summary(await frameTimes(page))} moves`);
await page.mouse.up();
await page.click('#btnCancel');
await editClosedOutline(page);
await reopenOutline(page);
await sweep(`open contour (${await page.textContent('#modeBadge')})`);
await openingsSession(page);
await sweep(`openings session (${await page.textContent('#modeBadge')}), 50 openings`);
// Back and forth between two neighbouring openings (the first two drawn, their centres in
// metres): every move changes the opening under the cursor.
const openings = [await screenOf(page, { x: 3.8, y: 7.3 }), await screenOf(page, { x: 5.1, y: 7.3 })];
await frameTimes(page);
for (let i = 0; i < moves; i++) await timedMove(page, openings[i % 2].x, openings[i % 2].y);
console.log(`the opening under the cursor changed: ${summary(await frameTimes(page))} moves`);
await browser.close();
