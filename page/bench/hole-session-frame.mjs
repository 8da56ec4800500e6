// Measures a frame of the editor during an openings session: a 10 × 5 m slope with 50
// working openings, whose checks run in every frame, and 200 mouse moves across it, each
// of which updates the hovered opening and repaints the whole canvas.
// Usage: node page/bench/hole-session-frame.mjs [runs]
import { startBrowser } from '../tests/harness/index.mjs';
import { drawOutline } from '../tests/editor-steps.mjs';
import { drawRing, runTool, save } from '../tests/editor-session-steps.mjs';

const runs = Number(process.argv[2] ?? 5);
const MOVES = 200;

const square = (x, y, side) => [{ x, y }, { x: x + side, y }, { x: x + side, y: y + side }, { x, y: y + side }];

// The moves are dispatched inside the page, so the figure is the page's own work per
// frame (handler, checks and drawing), without the driver's round trips.
function timeMoves(moves) {
  const canvas = document.getElementById('canvas');
  const rect = canvas.getBoundingClientRect();
  const start = performance.now();
  for (let i = 0; i < moves; i += 1) {
    const t = i / moves;
    canvas.dispatchEvent(new MouseEvent('mousemove', {
      clientX: rect.left + rect.width * (0.1 + 0.6 * t),
      clientY: rect.top + rect.height * (0.8 - 0.5 * t),
      bubbles: true,
    }));
  }
  return (performance.now() - start) / moves;
}

const browser = await startBrowser();
const { page } = await browser.open();
await drawOutline(page, { x: 1, y: 1 }, [['r', '10'], ['u', '5'], ['l', '10']]);
await save(page);
await runTool(page, 1, 'hole');
for (let j = 0; j < 5; j += 1) {
  for (let i = 0; i < 10; i += 1) await drawRing(page, square(0.5 + i, 0.3 + 0.9 * j, 0.4));
}
const perFrame = [];
for (let r = 0; r < runs; r += 1) perFrame.push(await page.evaluate(timeMoves, MOVES));
await browser.close();

perFrame.sort((a, b) => a - b);
console.log(`openings session, 50 openings, ${MOVES} moves, ${runs} runs: median ${perFrame[runs >> 1].toFixed(2)} ms per frame, best ${perFrame[0].toFixed(2)} ms, worst ${perFrame.at(-1).toFixed(2)} ms`);
