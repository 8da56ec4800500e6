// A core call whose answer is kept until its arguments change. A mouse move repaints the
// whole frame but seldom changes the contour: an outline of ten thousand vertices would
// otherwise cross into the core and be checked again at every move. The arguments are
// plain data (numbers, text, arrays and records of them); they are compared by value
// with a copy taken at the call, so a contour changed in place is noticed.

function copyData(value) {
  if (Array.isArray(value)) return value.map(copyData);
  if (value !== null && typeof value === 'object') {
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, copyData(v)]));
  }
  return value;
}

// Plain data equal by value; the order of a record's keys does not count.
export function sameData(a, b) {
  if (Object.is(a, b)) return true;
  if (Array.isArray(a)) {
    if (!Array.isArray(b) || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (!sameData(a[i], b[i])) return false;
    return true;
  }
  if (a === null || b === null || typeof a !== 'object' || typeof b !== 'object' || Array.isArray(b)) return false;
  const keys = Object.keys(a);
  if (keys.length !== Object.keys(b).length) return false;
  return keys.every((k) => Object.hasOwn(b, k) && sameData(a[k], b[k]));
}

// The answer is shared between calls with the same arguments: callers only read it.
export function rememberLast(call) {
  let last = null;
  return (...args) => {
    if (last && sameData(last.args, args)) return last.result;
    const result = call(...args);
    last = { args: copyData(args), result };
    return result;
  };
}

// A core call whose answers are kept by the text of their arguments, for calls made for
// many rings in one frame and again in the next; the answers are shared, callers only
// read them. At `kept` answers all are dropped.
export function rememberByText(call, kept) {
  const answers = new Map();
  return (...args) => {
    const key = JSON.stringify(args);
    let answer = answers.get(key);
    if (answer === undefined) {
      if (answers.size >= kept) answers.clear();
      answer = call(...args);
      answers.set(key, answer);
    }
    return answer;
  };
}
