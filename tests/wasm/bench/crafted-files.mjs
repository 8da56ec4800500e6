// The crafted files of many-sided rings that the reading benchmarks open, built as
// core/bench/crafted_files.hpp builds them (the file of 3,990-vertex openings only here):
// combs whose coordinates are whole numbers of units (so the text stays short and every
// ring exactly simple), each file within the page's 8 MB cap and the limits of 50 slopes
// and 50 openings.

// A comb of `teeth` teeth standing up from a base, counter-clockwise from its lower left
// corner: 4 × teeth vertices. Teeth are one unit wide with one unit between them; the base
// is `base` units high and the teeth `tall` units above it; a unit is 1 / perMetre metres.
// With `foot` the base reaches one unit right of the last tooth: two vertices more.
export function comb(x0, y0, teeth, base, tall, perMetre, foot = false) {
  const at = (x, y) => ({ x: x / perMetre, y: y / perMetre });
  const right = x0 + 2 * teeth - 1;
  const ring = [at(x0, y0)];
  if (foot) ring.push(at(right + 1, y0), at(right + 1, y0 + base), at(right, y0 + base));
  else ring.push(at(right, y0));
  for (let k = teeth - 1; k >= 0; k -= 1) {
    const left = x0 + 2 * k;
    ring.push(at(left + 1, y0 + base + tall), at(left, y0 + base + tall));
    if (k === 0) break;
    ring.push(at(left, y0 + base), at(left - 1, y0 + base));
  }
  return ring;
}

// The ring mirrored across the diagonal: a comb's teeth then point to the right.
export const turned = (ring) => ring.map(({ x, y }) => ({ x: y, y: x }));

const project = (first, second = []) => ({
  format: 'tarvex-project',
  version: 2,
  sets: [{ polygons: first }, { polygons: second }],
});

// A slope of 50 openings, each a comb of `teeth` teeth of one centimetre, 6 cm high, in one
// row 10 cm apart: every height of their teeth is crossed by the teeth of every opening.
// `foot` gives each comb two vertices more (see `comb`); with `columns` the openings stand
// in rows of that many, 4 cm apart, which keeps their coordinates short.
export function slopeOfCombOpenings(teeth, { openings = 50, foot = false, columns = openings } = {}) {
  const pitch = 2 * teeth + 10;
  const holes = Array.from({ length: openings }, (_, i) => {
    const x0 = 10 + pitch * (i % columns);
    const y0 = 10 + 10 * Math.floor(i / columns);
    return { points: comb(x0, y0, teeth, 2, 4, 100, foot) };
  });
  const w = (columns * pitch + 10) / 100;
  const h = (10 * Math.ceil(openings / columns) + 16) / 100;
  return { points: [{ x: 0, y: 0 }, { x: w, y: 0 }, { x: w, y: h }, { x: 0, y: h }], holes };
}

// 48 slopes, each a comb of 10,000 vertices (whole metres) with 50 square openings of a
// metre in its base.
function manySlopesOnCombs() {
  const holes = Array.from({ length: 50 }, (_, i) => {
    const x = 1 + 3 * i;
    return { points: [{ x, y: 1 }, { x: x + 1, y: 1 }, { x: x + 1, y: 2 }, { x, y: 2 }] };
  });
  return project(Array.from({ length: 48 }, () => ({ points: comb(0, 0, 2500, 3, 2, 1), holes })));
}

// A star of `spikes` spikes, tips 100 m and notches 10 m from its centre, coordinates to a
// tenth of a millimetre: every side runs the length of a spike towards the centre, so the
// box of each side lies over the boxes of most others.
export function star(spikes) {
  const at = (r, k) => {
    const angle = (Math.PI * k) / spikes;
    const round = (v) => Math.round(v * 1e4) / 1e4;
    return { x: round(110 + r * Math.cos(angle)), y: round(110 + r * Math.sin(angle)) };
  };
  return Array.from({ length: 2 * spikes }, (_, k) => at(k % 2 === 0 ? 100 : 10, k));
}

// The star of 20,000 spikes with an opening of 1,000 vertices (a circle of 8 mm) 30 m out
// along each of 50 spikes, where the boxes of thousands of the star's sides overlap.
function starWithOpeningsInItsSpikes() {
  const holes = Array.from({ length: 50 }, (_, h) => {
    const angle = (Math.PI * 2 * (400 * h + 100)) / 20000;
    const cx = 110 + 30 * Math.cos(angle);
    const cy = 110 + 30 * Math.sin(angle);
    const points = Array.from({ length: 1000 }, (_, i) => {
      const turn = (2 * Math.PI * i) / 1000;
      return { x: cx + 0.0008 * Math.cos(turn), y: cy + 0.0008 * Math.sin(turn) };
    });
    return { points };
  });
  return project([{ points: star(20000), holes }]);
}

// A comb of teeth 10 m high, 3 µm wide and 3 µm apart, each leaning 5 cm: every long side
// steep and every side's box over all others (as the core's steepComb).
export function steepComb(teeth) {
  const at = (x, y) => ({ x: x / 1e6, y: y / 1e6 });
  const ring = [at(0, -1e6), at((teeth - 1) * 6 + 3, -1e6)];
  for (let k = teeth - 1; k >= 0; k -= 1) {
    const left = k * 6;
    ring.push(at(left + 3, 0), at(left + 3 + 50000, 1e7), at(left + 50000, 1e7), at(left, 0));
  }
  return ring;
}

// A star of spikes 10 m long about (10, 10) with notches `inner` from its centre, and with
// `out` one notch moved that far out (as the core's stars of nanometre and micrometre notches).
export function starOfNotches(spikes, inner, out = 0) {
  const ring = [];
  for (let k = 0; k < 2 * spikes; k += 1) {
    const angle = (Math.PI * k) / spikes;
    const r = k % 2 === 0 ? 10 : k === 1 && out ? out : inner;
    ring.push({ x: 10 + r * Math.cos(angle), y: 10 + r * Math.sin(angle) });
  }
  return ring;
}

export const craftedFiles = [
  { name: 'one slope, 50 openings of 1,000 vertices', doc: () => project([slopeOfCombOpenings(250)]) },
  { name: 'two slopes, 50 openings of 3,600 vertices each', doc: () => project([slopeOfCombOpenings(900)], [slopeOfCombOpenings(900)]) },
  // The largest such openings a file under the cap holds, in rows of five: 8.29 MB.
  { name: 'two slopes, 50 openings of 3,990 vertices each', doc: () => project(...[1, 2].map(() => [slopeOfCombOpenings(997, { foot: true, columns: 5 })])) },
  { name: '48 slopes of 10,000 vertices, 50 openings each', doc: manySlopesOnCombs },
  { name: 'four stars of 40,000 vertices', doc: () => project([1, 2, 3, 4].map(() => ({ points: star(20000) }))) },
  { name: 'a star of 40,000 vertices, 50 openings of 1,000 vertices in its spikes', doc: starWithOpeningsInItsSpikes },
  { name: 'a steep comb of 8,000 teeth', doc: () => project([{ points: steepComb(8000) }]) },
  { name: 'a star of 16,000 spikes, notches 1 nm from its centre', doc: () => project([{ points: starOfNotches(16000, 1e-9, 5) }]) },
  { name: 'a star of 88,000 spikes, notches on a 1 µm circle', doc: () => project([{ points: starOfNotches(88000, 1e-6) }]) },
  { name: 'exchange file: 50 openings of 2,000 vertices', doc: () => ({ polygons: [slopeOfCombOpenings(500)] }), exchange: true },
];
