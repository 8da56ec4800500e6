// A 64-bit digest of plain data (numbers, text, booleans, null, arrays and records of
// them), taken by walking the data once: what the remembered core calls and the kept scene
// compare instead of a copy or the JSON text of rings of tens of thousands of vertices.
// The same data gives the same digest (0 and -0 count as different data: at worst a call
// is made again); two lanes of MurmurHash3's mixing over the numbers' bits, the text's
// characters, lengths and type tags make other data meet in one only by a chance of about
// 2^-64. `jsonDigestOf` digests the data as JSON.stringify writes it instead: data of one
// JSON text give one digest.

const TAG = { number: 1, string: 2, true: 3, false: 4, null: 5, other: 6, array: 7, record: 8, end: 9, point: 10 };

const bits = new Float64Array(1);
const words = new Uint32Array(bits.buffer);
const lanes = { a: 0, b: 0, count: 0 };

function mixed(h, word, c1, c2) {
  let k = Math.imul(word, c1);
  k = (k << 15) | (k >>> 17);
  h ^= Math.imul(k, c2);
  h = (h << 13) | (h >>> 19);
  return (Math.imul(h, 5) + 0xe6546b64) | 0;
}

function add(word) {
  lanes.a = mixed(lanes.a, word, 0xcc9e2d51, 0x1b873593);
  lanes.b = mixed(lanes.b, word, 0x85ebca6b, 0xc2b2ae35);
  lanes.count += 1;
}

function addText(text) {
  add(TAG.string);
  add(text.length);
  for (let i = 0; i < text.length; i += 2) add(text.charCodeAt(i) | (text.charCodeAt(i + 1) << 16));
}

function addValue(value) {
  if (typeof value === 'number') {
    bits[0] = value === 0 ? 0 : value;
    add(TAG.number);
    add(words[0]);
    add(words[1]);
  } else if (typeof value === 'string') {
    addText(value);
  } else if (typeof value === 'boolean') {
    add(value ? TAG.true : TAG.false);
  } else if (value === null) {
    add(TAG.null);
  } else if (Array.isArray(value)) {
    add(TAG.array);
    add(value.length);
    for (const item of value) addValue(item);
  } else if (typeof value === 'object') {
    add(TAG.record);
    for (const key in value) {
      addText(key);
      addValue(value[key]);
    }
    add(TAG.end);
  } else {
    add(TAG.other);
  }
}

function finished(h) {
  h ^= lanes.count;
  h = Math.imul(h ^ (h >>> 16), 0x85ebca6b);
  h = Math.imul(h ^ (h >>> 13), 0xc2b2ae35);
  return (h ^ (h >>> 16)) >>> 0;
}

// A list of points that `jsonDigestOf` takes as the records {x, y} of their coordinates
// alone, as a file writes them, without their copies being made. Its digest is not that of
// the copies, but two lists give one digest exactly when their copies' texts are alike.
export class PointRecords {
  constructor(points) {
    this.points = points;
  }
}

const finite = (value) => typeof value === 'number' && Number.isFinite(value);

// What JSON.stringify writes in place of a value: its toJSON's answer; undefined for
// what it leaves out of a record and writes as null in a list.
function jsonForm(value) {
  if (value !== null && typeof value === 'object' && typeof value.toJSON === 'function') return value.toJSON();
  return typeof value === 'function' || typeof value === 'symbol' ? undefined : value;
}

function addJsonEntry(key, raw) {
  const value = jsonForm(raw);
  if (value === undefined) return;
  addText(key);
  addJsonValue(value);
}

function addCoordinate(value) {
  bits[0] = value === 0 ? 0 : value;
  add(words[0]);
  add(words[1]);
}

// A point of two finite coordinates, the usual one, as a tag and their bits alone.
function addPointRecords(points) {
  add(TAG.array);
  add(points.length);
  for (let i = 0; i < points.length; i++) {
    const { x, y } = points[i];
    if (finite(x) && finite(y)) {
      add(TAG.point);
      addCoordinate(x);
      addCoordinate(y);
      continue;
    }
    add(TAG.record);
    addJsonEntry('x', x);
    addJsonEntry('y', y);
    add(TAG.end);
  }
}

// A value already in its JSON form: -0 is written as 0, other numbers that are not finite
// as null.
function addJsonValue(value) {
  if (typeof value === 'number') {
    if (Number.isFinite(value)) addValue(value === 0 ? 0 : value);
    else add(TAG.null);
  } else if (value instanceof PointRecords) {
    addPointRecords(value.points);
  } else if (Array.isArray(value)) {
    add(TAG.array);
    add(value.length);
    for (let i = 0; i < value.length; i++) {
      const item = jsonForm(value[i]);
      if (item === undefined) add(TAG.null);
      else addJsonValue(item);
    }
  } else if (value !== null && typeof value === 'object') {
    add(TAG.record);
    for (const key of Object.keys(value)) addJsonEntry(key, value[key]);
    add(TAG.end);
  } else {
    addValue(value);
  }
}

function digestWith(addRoot, value) {
  lanes.a = 0x9747b28c;
  lanes.b = 0x5bd1e995;
  lanes.count = 0;
  addRoot(value);
  return `${finished(lanes.a).toString(36)}.${finished(lanes.b).toString(36)}`;
}

export const digestOf = (value) => digestWith(addValue, value);

export const jsonDigestOf = (value) => digestWith(addJsonValue, jsonForm(value));
