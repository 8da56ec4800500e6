// Times the program opening the crafted project files (tests/wasm/bench/crafted-files.mjs)
// as a person opens one from the file manager while it runs: a second launch with the
// file hands it to the running window, which reads, checks and draws it. Each open is the
// first of a fresh start: a file opened again finds its drawing's pieces kept. From the
// page's receipt of the file: its status report, the frame after it, the page's longest
// task (the longest stretch it was frozen) and the end of its last long task, over the
// open and the two seconds after the report, in which the work left for later (the
// title's check among it) runs. Medians of `runs` starts.
// Usage: node host/bench/open-crafted.mjs [runs] [part of a file's name] [program...]
// With programs named (say a build of main and this one), their starts alternate.
import { writeFileSync } from 'node:fs';
import { loadavg } from 'node:os';
import path from 'node:path';
import { craftedFiles } from '../../tests/wasm/bench/crafted-files.mjs';
import { programPath, startSession, waitFor } from '../tests/program.mjs';

const runs = Number(process.argv[2] ?? 3);
const only = process.argv[3] ?? '';
const programs = process.argv.length > 4 ? process.argv.slice(4).map((p) => path.resolve(p)) : [programPath];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const AFTER_REPORT_MS = 2000;
// Every start adds a listener that ends its processes if the run ends early.
process.setMaxListeners(0);

// The figures of one open, in milliseconds from the hand-over, and the report's text.
async function timedOpen(session, page, file) {
  await page.evaluate(async (afterReport) => {
    const line = document.getElementById('ioStatus');
    line.textContent = '';
    const tasks = [];
    const observer = new PerformanceObserver((list) => tasks.push(...list.getEntries()));
    observer.observe({ entryTypes: ['longtask'] });
    const unlisten = await window.tarvexHost.event.listen('open-project-file', () => { window.__openStart = performance.now(); });
    window.__openReport = new Promise((resolve) => {
      const watch = new MutationObserver(() => {
        if (!line.textContent) return;
        watch.disconnect();
        const start = window.__openStart;
        const report = performance.now() - start;
        const text = line.textContent;
        requestAnimationFrame(() => setTimeout(() => {
          const frame = performance.now() - start;
          unlisten();
          setTimeout(() => {
            tasks.push(...observer.takeRecords());
            observer.disconnect();
            const ours = tasks.filter((t) => t.startTime + t.duration > start);
            const longest = Math.max(0, ...ours.map((t) => t.duration));
            const busy = Math.max(0, ...ours.map((t) => t.startTime + t.duration - start));
            resolve({ report, frame, longest, busy, text });
          }, afterReport);
        }));
      });
      watch.observe(line, { childList: true, characterData: true, subtree: true });
    });
  }, AFTER_REPORT_MS);
  session.launch([file]);
  return page.evaluate(() => window.__openReport);
}

async function firstOpen(program, text) {
  const session = await startSession({ program });
  try {
    const file = `${session.base}/crafted.tvp`;
    writeFileSync(file, text);
    session.launch([]);
    const page = await session.connect();
    await waitFor(() => page.evaluate(() => window.__tarvexSettled === true), 'the page to settle');
    return await timedOpen(session, page, file);
  } finally {
    await session.stop();
  }
}

const KEYS = ['report', 'frame', 'longest', 'busy'];
const figures = (opens) => {
  const m = Object.fromEntries(KEYS.map((k) => [k, median(opens.map((o) => o[k])).toFixed(0)]));
  return `report ${m.report} ms, frame after it ${m.frame}, longest task ${m.longest}, last long task ended ${m.busy}`;
};

console.log(`load average ${loadavg()[0].toFixed(1)}`);
for (const crafted of craftedFiles.filter((f) => !f.exchange && f.name.includes(only))) {
  const text = JSON.stringify(crafted.doc());
  const opens = programs.map(() => []);
  for (let i = 0; i < runs; i += 1) {
    for (const [k, program] of programs.entries()) opens[k].push(await firstOpen(program, text));
  }
  console.log(`${crafted.name} (${(text.length / 1e6).toFixed(2)} MB): ${opens[0][0].text}`);
  for (const [k, program] of programs.entries()) {
    console.log(`  ${programs.length > 1 ? `${program}: ` : ''}${figures(opens[k])} (medians of ${runs})`);
  }
}
console.log(`load average ${loadavg()[0].toFixed(1)}`);
