// Where consecutive sheets end: the furthest break that still fits, or the full sheet when
// a single block is taller than a sheet.
export function sheetCuts(breaks, total, limit) {
  const cuts = [];
  let start = 0;
  while (total - start > limit + 0.5) {
    const fitting = breaks.filter((at) => at > start + 1 && at <= start + limit);
    const end = fitting.length ? Math.max(...fitting) : start + limit;
    cuts.push([start, end]);
    start = end;
  }
  cuts.push([start, total]);
  return cuts;
}
