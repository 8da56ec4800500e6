// The slope list of the set on screen. The editor owns it; the layout side only reads it.
export const slopes = { polygons: [] };

export const findSkat = (id) => slopes.polygons.find((p) => p.id === id) ?? null;
