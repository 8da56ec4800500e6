// The web view zooms on Ctrl with the wheel (and on a touchpad pinch, which arrives as one)
// whenever a document leaves that wheel uncancelled; the program's window never zooms, in
// the page and in its frames alike. The page still receives the wheel.
window.addEventListener('wheel', (event) => {
  if (event.ctrlKey) event.preventDefault();
}, { capture: true, passive: false });
