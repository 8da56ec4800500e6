// Times the program opening the crafted project files (tests/wasm/bench/crafted-files.mjs)
// as a person opens one from the file manager while it runs: a second launch with the
// file hands it to the running window, which reads, checks and draws it. From the page's
// receipt of the file to the frame after its status report; the first open of each file
// on a fresh start, then the median of the next `runs`.
// Usage: node host/bench/open-crafted.mjs [runs]
import { writeFileSync } from 'node:fs';
import { craftedFiles } from '../../tests/wasm/bench/crafted-files.mjs';
import { startSession, waitFor } from '../tests/program.mjs';

const runs = Number(process.argv[2] ?? 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Milliseconds from the hand-over to the frame after the status line's next report.
async function timedOpen(session, page, file) {
  await page.evaluate(async () => {
    const line = document.getElementById('ioStatus');
    line.textContent = '';
    const unlisten = await window.tarvexHost.event.listen('open-project-file', () => { window.__openStart = performance.now(); });
    window.__openReport = new Promise((resolve) => {
      const watch = new MutationObserver(() => {
        if (!line.textContent) return;
        watch.disconnect();
        const ms = performance.now() - window.__openStart;
        requestAnimationFrame(() => {
          unlisten();
          resolve({ ms, text: line.textContent });
        });
      });
      watch.observe(line, { childList: true, characterData: true, subtree: true });
    });
  });
  session.launch([file]);
  return page.evaluate(() => window.__openReport);
}

for (const crafted of craftedFiles.filter((f) => !f.exchange)) {
  const session = await startSession();
  try {
    const file = `${session.base}/crafted.tvp`;
    writeFileSync(file, JSON.stringify(crafted.doc()));
    session.launch([]);
    const page = await session.connect();
    await waitFor(() => page.evaluate(() => window.__tarvexSettled === true), 'the page to settle');
    const first = await timedOpen(session, page, file);
    const again = [];
    for (let i = 0; i < runs; i += 1) again.push((await timedOpen(session, page, file)).ms);
    console.log(`${crafted.name}: first ${first.ms.toFixed(0)} ms, then ${median(again).toFixed(0)} ms (median of ${runs}); ${first.text}`);
  } finally {
    await session.stop();
  }
}
