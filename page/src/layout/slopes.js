// The slope list of the set on screen. The editor owns it; the layout side only reads it.
export const slopes = { polygons: [], nextId: 1 }; // nextId: the id of the next new slope

export const findSkat = (id) => slopes.polygons.find((p) => p.id === id) ?? null;
