// A CPU profile of the page's main thread over a stretch of a benchmark, summed by
// function (self time), for finding where a frame's time goes.
//   const stop = await startProfile(page); ...; console.log(await stop(top, ['draw', ...]));
// Names of functions are readable only in a page built without minifying.
export async function startProfile(page) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  await cdp.send('Profiler.start');
  return async (top = 25, names = []) => {
    const { profile } = await cdp.send('Profiler.stop');
    await cdp.detach();
    return summarise(profile, top, names);
  };
}

// Time spent in each named function with everything it called, a recursion counted once.
function inclusive(profile, byId, names) {
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children ?? []) parent.set(c, n.id);
  const totals = new Map(names.map((name) => [name, 0]));
  profile.samples.forEach((id, i) => {
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const name = byId.get(at).callFrame.functionName;
      if (totals.has(name) && !seen.has(name)) {
        seen.add(name);
        totals.set(name, totals.get(name) + (profile.timeDeltas[i + 1] ?? 0) / 1000);
      }
    }
  });
  return [...totals.entries()].map(([name, ms]) => `${ms.toFixed(1).padStart(8)} ms  ${name} (with what it calls)`).join('\n');
}

function summarise(profile, top, names) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const self = new Map();
  const deltas = profile.timeDeltas;
  profile.samples.forEach((id, i) => {
    const n = byId.get(id);
    const f = n.callFrame;
    const key = `${f.functionName || '(anonymous)'} ${f.url.split('/').pop()}:${f.lineNumber + 1}`;
    self.set(key, (self.get(key) ?? 0) + (deltas[i + 1] ?? 0) / 1000);
  });
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  const flat = [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, top)
    .map(([k, ms]) => `${ms.toFixed(1).padStart(8)} ms ${(100 * ms / total).toFixed(1).padStart(5)} %  ${k}`).join('\n');
  return names.length > 0 ? `${flat}\n${inclusive(profile, byId, names)}` : flat;
}
