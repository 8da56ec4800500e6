// The slope list of the set on screen. The editor owns it; the layout side only reads it.
// `nextId` is the id the next new slope receives; renumbering sets it to the count + 1.
export const slopes = { polygons: [], nextId: 1 };

export const findSkat = (id) => slopes.polygons.find((p) => p.id === id) ?? null;
