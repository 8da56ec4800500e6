// Text that comes from outside the page (files, stored copies) to a value. Nesting is
// checked before JSON.parse builds anything: a deeply nested value overflows the stack of
// every reader that walks it, the core's among them.
import { core } from '../base/core.js';

// The parsed value, or undefined when the text is not JSON or nests too deeply.
export function readJsonText(text) {
  const body = String(text).replace(/^\uFEFF/, '');
  if (!core.jsonDepthOk(body)) return undefined;
  try {
    return JSON.parse(body);
  } catch {
    return undefined;
  }
}
