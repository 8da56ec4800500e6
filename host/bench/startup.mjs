// Times the program's start: from launch to the page's first script, to `load` and to the
// first frame after the page's start-up, and the resident memory of its processes once the
// page has loaded. Usage: node host/bench/startup.mjs [runs] [program...]
// With programs named (say a build of main and this one), their starts alternate, each
// program on a display and with a profile of its own, so that both see the same load.
import { readFileSync, readdirSync } from 'node:fs';
import { loadavg } from 'node:os';
import path from 'node:path';
import { programPath, startSession } from '../tests/program.mjs';

const runs = Number(process.argv[2] ?? 5);
const programs = process.argv.length > 3 ? process.argv.slice(3).map((p) => path.resolve(p)) : [programPath];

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

function report(program, results) {
  const pick = (key) => median(results.map((r) => r[key]));
  console.log(`${program}: ${runs} runs (medians; the first run starts with an empty profile)`);
  console.log(`  launch to first script: ${pick('firstScript')} ms`);
  console.log(`  launch to load: ${pick('load')} ms`);
  console.log(`  launch to the first frame after start-up: ${pick('firstFrame')} ms`);
  console.log(`  resident memory, host process: ${Math.round(pick('host') / 1024)} MiB`);
  console.log(`  resident memory, host and web engine processes: ${Math.round(pick('all') / 1024)} MiB`);
}

const sessions = [];
try {
  for (const program of programs) sessions.push(await startSession({ program }));
  const results = programs.map(() => []);
  const loads = [];
  for (let i = 0; i < runs; i += 1) {
    for (const [k, session] of sessions.entries()) results[k].push(await measure(session));
    loads.push(loadavg()[0]);
  }
  programs.forEach((program, k) => report(program, results[k]));
  console.log(`load average ${Math.min(...loads).toFixed(1)}-${Math.max(...loads).toFixed(1)}`);
} finally {
  for (const session of sessions) await session.stop();
}
