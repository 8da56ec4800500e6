// The slope list of the set on screen. The editor owns it; the layout side only reads it.
// `nextId` is the id the next new slope receives; renumbering sets it to the count + 1.
export const slopes = { polygons: [], nextId: 1 };

export const findSkat = (id) => slopes.polygons.find((p) => p.id === id) ?? null;

// The ticked slopes of the list: a one-off pick for the slope tools and for the command
// "Отмеченные". A Set keeps the order in which they were ticked.
export const checkedSkaty = new Set();
