// Key presses with the values a given keyboard layout produces: `key` is what the layout
// types, `code` the key's position. Playwright's own keyboard cannot type "ы" on the
// position of S, so these are dispatched as the web view would dispatch them.

// The Russian layout's letters on the positions the shortcuts use.
export const RU = {
  S: { key: 'ы', code: 'KeyS' },
  shiftS: { key: 'Ы', code: 'KeyS', shift: true },
  O: { key: 'щ', code: 'KeyO' },
  P: { key: 'з', code: 'KeyP' },
  R: { key: 'к', code: 'KeyR' },
  F: { key: 'а', code: 'KeyF' },
};

// Dispatches one key-down from the focused element (or `selector`) and tells whether its
// default was cancelled and whether it reached a listener that runs after all of the
// page's own (the window's bubble phase).
export function pressKey(page, key, selector = null) {
  return page.evaluate(([k, sel]) => {
    let reached = false;
    const late = () => { reached = true; };
    window.addEventListener('keydown', late);
    const target = sel ? document.querySelector(sel) : (document.activeElement ?? document.body);
    const event = new KeyboardEvent('keydown', {
      key: k.key, code: k.code ?? '', ctrlKey: !!k.ctrl, shiftKey: !!k.shift, altKey: !!k.alt, metaKey: !!k.meta,
      bubbles: true, cancelable: true, composed: true,
    });
    target.dispatchEvent(event);
    window.removeEventListener('keydown', late);
    return { cancelled: event.defaultPrevented, reached };
  }, [key, selector]);
}
