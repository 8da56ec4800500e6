// The status line's next report, timed in the page: `watchStatus` empties the line and
// waits for its next text; `statusReport` resolves with that text and the milliseconds
// from `window.__statusStart` (set by the benchmark as its action starts) to the report.
export const watchStatus = (page) => page.evaluate(() => {
  const line = document.getElementById('ioStatus');
  line.textContent = '';
  window.__statusStart = performance.now();
  window.__statusReport = new Promise((resolve) => {
    const watch = new MutationObserver(() => {
      if (!line.textContent) return;
      watch.disconnect();
      const ms = performance.now() - window.__statusStart;
      requestAnimationFrame(() => resolve({ ms, text: line.textContent }));
    });
    watch.observe(line, { childList: true, characterData: true, subtree: true });
  });
});

export const statusReport = (page) => page.evaluate(() => window.__statusReport);

// Milliseconds from a menu command to the status line's next report.
export async function timeCommand(page, command) {
  await watchStatus(page);
  await page.evaluate((cmd) => document.querySelector(`[data-cmd="${cmd}"]`).click(), command);
  return (await statusReport(page)).ms;
}
