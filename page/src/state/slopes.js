// The slope list of the set on screen. The editor owns it; the layout side only reads it.
// `nextId` is the id the next new slope receives; renumbering sets it to the count + 1.
export const slopes = { polygons: [], nextId: 1 };

export const findSkat = (id) => slopes.polygons.find((p) => p.id === id) ?? null;

const ringOf = (hole) => (Array.isArray(hole) ? hole : Array.isArray(hole?.points) ? hole.points : null);

// The rings of a slope's openings (records with `points`, or bare rings) that have at
// least three points, as they lie: the core's copies of them cross its boundary twice,
// 0.4 s for fifty openings of 4,000 vertices.
export const holeRings = (skat) => (Array.isArray(skat?.holes) ? skat.holes.map(ringOf).filter((ring) => ring?.length >= 3) : []);

// The ticked slopes of the list: a one-off pick for the slope tools and for the command
// "Отмеченные". A Set keeps the order in which they were ticked.
export const checkedSkaty = new Set();
