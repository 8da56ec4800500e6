// Core calls whose answers are kept until their arguments change. A mouse move repaints the
// whole frame but seldom changes the contour: an outline of ten thousand vertices would
// otherwise cross into the core and be checked again at every move. The arguments are
// plain data (numbers, text, arrays and records of them), known by their digest
// (digest.js): a contour changed in place is noticed, and nothing keeps a copy of a ring,
// which a dragged vertex changes at every move. The answers are shared between calls with
// the same arguments: callers only read them.
import { digestOf } from '../base/digest.js';

// The answer of the last call only.
export function rememberLast(call) {
  let last = null;
  return (...args) => {
    const key = digestOf(args);
    if (last?.key === key) return last.result;
    last = { key, result: call(...args) };
    return last.result;
  };
}

// The answers of the last `kept` different calls, for calls made for many rings in one
// frame and again in the next; at `kept` answers all are dropped. `keys()` tells what is
// kept, for tests.
export function rememberMany(call, kept) {
  const answers = new Map();
  const remembered = (...args) => {
    const key = digestOf(args);
    let answer = answers.get(key);
    if (answer === undefined) {
      if (answers.size >= kept) answers.clear();
      answer = call(...args);
      answers.set(key, answer);
    }
    return answer;
  };
  remembered.keys = () => [...answers.keys()];
  // The answer kept for these arguments, or undefined: nothing is asked.
  remembered.kept = (...args) => answers.get(digestOf(args));
  return remembered;
}
