// How the cost of laying and checking a slope grows with its vertex count through the
// wasm module, marshalling included: a 20 m circle of 1,000 to 100,000 vertices, laid in
// profiled sheet "gl-p-01", checked as an opening in a circle of 22 m, and cleaned of
// collinear points. Not part of the test command: run it by hand with
//   node tests/wasm/bench/vertex.bench.mjs
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';
import { benchSlopes } from './slopes.mjs';
import { millisPerCall } from './timing.mjs';

const core = await createTarvexCore();

function circle(vertices, radius) {
  const points = [];
  for (let i = 0; i < vertices; i += 1) {
    const angle = (2 * Math.PI * i) / vertices;
    points.push({ x: 11 + radius * Math.cos(angle), y: 11 + radius * Math.sin(angle) });
  }
  return points;
}

const { material, groupKey } = benchSlopes(core).find((slope) => slope.groupKey === 'profnastil');
const params = core.layoutParams(material, groupKey, null);
for (const vertices of [1000, 10000, 100000]) {
  const outline = circle(vertices, 10);
  const slope = { id: 1, color: '#d6a24c', points: circle(vertices, 11), holes: null };
  const lay = millisPerCall(() => core.layoutSkat(outline, params, null));
  const check = millisPerCall(() => core.validateHole(outline, slope, null));
  const clean = millisPerCall(() => core.removeCollinearPoints(outline, null));
  console.log(`${vertices} vertices: lay ${lay.toFixed(1)} ms, check ${check.toFixed(1)} ms, `
    + `clean ${clean.toFixed(1)} ms`);
}
