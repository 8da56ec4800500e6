// The drawing font is asked for before the core is read and compiled, so that the first
// frame finds it decoded: a canvas text drawn before it arrives goes through the
// fallback fonts, and the canvas is drawn again once it is there.
export const drawingFontLoaded = typeof document === 'undefined'
  ? Promise.resolve()
  : document.fonts.load('12px TarvexDrawing');
