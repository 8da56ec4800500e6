// The Space key held down (by key position): a left press then pans.
export const keyState = { spaceHeld: false };
