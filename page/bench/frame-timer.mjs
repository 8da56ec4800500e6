// Times frames in the page as the work they cost, painting included: the script that
// handles the event, the script of the next animation frame (a redraw the page put off
// until then) and the painting of the canvas, forced by reading one of its pixels. The
// wait for the display's frame is not counted.
//
//   await installFrameTimer(page);            // every mouse move over the canvas is timed
//   const ms = await frameTimes(page);        // and read, emptying the record
//   await page.evaluate(() => window.__timeFrame(() => key.dispatchEvent(...)));

export async function installFrameTimer(page) {
  await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const paint = () => canvas.getContext('2d').getImageData(0, 0, 1, 1);
    // The first callback is asked before the event's handler, so it runs first in the next
    // frame; the second after it, so it runs after any frame the handler asked for.
    function timeFrom(start) {
      const frame = { start: 0 };
      requestAnimationFrame(() => { frame.start = performance.now(); });
      return (handled) => new Promise((resolve) => {
        requestAnimationFrame(() => {
          paint();
          resolve(handled - start + performance.now() - frame.start);
        });
      });
    }
    window.__frameMs = [];
    window.__lastFrame = Promise.resolve();
    window.__timeFrame = (fire) => {
      const finish = timeFrom(performance.now());
      fire();
      return finish(performance.now());
    };
    let finish = null;
    window.addEventListener('mousemove', () => { finish = timeFrom(performance.now()); }, true);
    // Listeners on the canvas run in the order they were added, so this one runs last.
    canvas.addEventListener('mousemove', () => {
      if (!finish) return;
      window.__lastFrame = finish(performance.now()).then((ms) => window.__frameMs.push(ms));
      finish = null;
    });
  });
}

// Moves the mouse and waits until its frame is timed.
export async function timedMove(page, x, y) {
  await page.mouse.move(x, y);
  await page.evaluate(() => window.__lastFrame);
}

export async function frameTimes(page) {
  return page.evaluate(() => {
    const times = window.__frameMs;
    window.__frameMs = [];
    return times;
  });
}

export function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * q))];
  return `median ${at(0.5).toFixed(2)} ms, 95th percentile ${at(0.95).toFixed(2)} ms, worst ${sorted.at(-1).toFixed(2)} ms over ${sorted.length}`;
}
