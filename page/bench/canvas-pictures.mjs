// Renders the canvas of the editor (the 100-vertex outline closed and reopened), the
// openings session (50 openings) and the layout screen (the facade), each with the
// cursor at a few places, and saves the canvas's own pixels as PNG files; given a second
// folder, compares every picture with its namesake there pixel for pixel. For checking
// that a change to the drawing leaves the picture as it was.
// Usage: node page/bench/canvas-pictures.mjs <folder> [folder to compare with]
import { mkdir, readFile, readdir, writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import { startBrowser } from '../tests/harness/index.mjs';
import { screenOf } from '../tests/editor-steps.mjs';
import { buildFacade, buildSlopes, editClosedOutline, facadeLayout, openingsSession, reopenOutline } from './scenes.mjs';

const [folder, other] = process.argv.slice(2);
if (!folder) throw new Error('usage: canvas-pictures.mjs <folder> [folder to compare with]');
await mkdir(folder, { recursive: true });

const browser = await startBrowser();
const { page } = await browser.open();

// Two animation frames after the move: any frame the page put off has been painted.
const settled = (p) => p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

async function save(p, name) {
  await settled(p);
  const url = await p.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
  await writeFile(join(folder, `${name}.png`), Buffer.from(url.split(',')[1], 'base64'));
}

// The cursor at places round the ring's centre (in metres) and off the canvas.
const SPOTS = [[10, 10], [0.15, 10], [10, 0.05], [4.1, 7.3], [7.95, 8.3], [20, 20], [3.8, 12.5]];
async function pictures(name) {
  for (const [k, [x, y]] of SPOTS.entries()) {
    const s = await screenOf(page, { x, y });
    await page.mouse.move(s.x, s.y);
    await save(page, `${name}-${k}`);
  }
  await page.mouse.move(2, 2);
  await save(page, `${name}-away`);
}

await buildSlopes(page);
await editClosedOutline(page);
await pictures('closed');
await reopenOutline(page);
await pictures('open');
await openingsSession(page);
await pictures('session');
// An opening being drawn over the working ones: the rubber band and its guides.
for (const p of [{ x: 5, y: 3 }, { x: 6, y: 3 }]) {
  const s = await screenOf(page, p);
  await page.mouse.click(s.x, s.y);
}
await pictures('session-drawing');

const facade = await buildFacade(browser);
await facadeLayout(facade);
await save(facade, 'facade');
for (let i = 0; i < 5; i++) await facade.click('#spAllRight');
await save(facade, 'facade-shifted');
await browser.close();

if (other) {
  const check = await startBrowser();
  const { page: viewer } = await check.open();
  let differ = 0;
  for (const name of (await readdir(folder)).filter((f) => f.endsWith('.png')).sort()) {
    const [a, b] = await Promise.all([readFile(join(folder, name)), readFile(join(other, name)).catch(() => null)]);
    if (!b) {
      console.log(`${name}: missing in ${other}`);
      differ += 1;
      continue;
    }
    const pixels = await viewer.evaluate(async ([x, y]) => {
      const decode = async (b64) => {
        const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${b64}`)).blob());
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = c.getContext('2d');
        g.drawImage(bitmap, 0, 0);
        return g.getImageData(0, 0, c.width, c.height).data;
      };
      const [p, q] = await Promise.all([decode(x), decode(y)]);
      if (p.length !== q.length) return -1;
      let n = 0;
      for (let i = 0; i < p.length; i += 4) {
        if (p[i] !== q[i] || p[i + 1] !== q[i + 1] || p[i + 2] !== q[i + 2] || p[i + 3] !== q[i + 3]) n += 1;
      }
      return n;
    }, [a.toString('base64'), b.toString('base64')]);
    console.log(`${name}: ${pixels === 0 ? 'same' : pixels < 0 ? 'different size' : `${pixels} pixels differ`}`);
    if (pixels !== 0) differ += 1;
  }
  await check.close();
  console.log(differ === 0 ? 'every picture is the same' : `${differ} pictures differ`);
  process.exitCode = differ === 0 ? 0 : 1;
}
