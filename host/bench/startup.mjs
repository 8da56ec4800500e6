// Times the program's start: from launch to the page's first script, to `load` and to the
// first frame after the page's start-up, and the resident memory of its processes once the page has loaded. Usage: node host/bench/startup.mjs [runs]
import { readFileSync, readdirSync } from 'node:fs';
import { loadavg } from 'node:os';
import { startSession } from '../tests/program.mjs';

const runs = Number(process.argv[2] ?? 5);

function residentKiB(pid) {
  const status = readFileSync(`/proc/${pid}/status`, 'utf8');
  return Number(status.match(/VmRSS:\s+(\d+)/)?.[1] ?? 0);
}

function descendants(pid) {
  const children = readdirSync(`/proc/${pid}/task`).flatMap((task) =>
    readFileSync(`/proc/${pid}/task/${task}/children`, 'utf8').split(' ').filter(Boolean).map(Number));
  return children.flatMap((child) => [child, ...descendants(child)]);
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(session) {
  const launched = Date.now();
  const child = session.launch();
  const page = await session.connect();
  await page.waitForFunction(() => performance.getEntriesByName('tarvex-first-frame').length > 0);
  const timing = await page.evaluate(() => {
    const t = performance.timing;
    const frame = performance.timeOrigin + performance.getEntriesByName('tarvex-first-frame')[0].startTime;
    return { firstScript: t.domLoading, load: t.loadEventEnd, firstFrame: frame };
  });
  // Let start-up work settle before reading memory.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const host = residentKiB(child.pid);
  const all = descendants(child.pid).reduce((sum, pid) => sum + residentKiB(pid), host);
  await session.browser.close();
  child.kill();
  await child.exited;
  return {
    firstScript: timing.firstScript - launched,
    load: timing.load - launched,
    firstFrame: Math.round(timing.firstFrame - launched),
    host,
    all,
  };
}

const session = await startSession();
try {
  const results = [];
  for (let i = 0; i < runs; i += 1) results.push(await measure(session));
  const pick = (key) => median(results.map((r) => r[key]));
  console.log(`runs: ${runs} (medians; the first run starts with an empty profile); load average ${loadavg()[0].toFixed(1)}`);
  console.log(`launch to first script: ${pick('firstScript')} ms`);
  console.log(`launch to load: ${pick('load')} ms`);
  console.log(`launch to the first frame after start-up: ${pick('firstFrame')} ms`);
  console.log(`resident memory, host process: ${Math.round(pick('host') / 1024)} MiB`);
  console.log(`resident memory, host and web engine processes: ${Math.round(pick('all') / 1024)} MiB`);
} finally {
  await session.stop();
}
