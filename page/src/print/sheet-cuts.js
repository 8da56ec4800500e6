// Where consecutive sheets end: each sheet takes as many of the blocks left as fit on it, and
// at least one. reach(start) is a quick guess of the end of a sheet that begins with block
// `start`, taken back block by block until fits(start, end), which measures the sheet of
// blocks start..end-1, says it fits.
export function sheetRuns(count, reach, fits) {
  const runs = [];
  for (let start = 0; start < count;) {
    let end = Math.min(count, Math.max(start + 1, reach(start)));
    while (end > start + 1 && !fits(start, end)) end -= 1;
    runs.push([start, end]);
    start = end;
  }
  return runs;
}
