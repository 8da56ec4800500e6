// A 64-bit digest of plain data (numbers, text, booleans, null, arrays and records of
// them), taken by walking the data once: what the remembered core calls and the kept scene
// compare instead of a copy or the JSON text of rings of tens of thousands of vertices.
// The same data gives the same digest (0 and -0 count as different data: at worst a call
// is made again); two lanes of MurmurHash3's mixing over the numbers' bits, the text's
// characters, lengths and type tags make other data meet in one only by a chance of about
// 2^-64.

const TAG = { number: 1, string: 2, true: 3, false: 4, null: 5, other: 6, array: 7, record: 8, end: 9 };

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
    bits[0] = value;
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

export function digestOf(value) {
  lanes.a = 0x9747b28c;
  lanes.b = 0x5bd1e995;
  lanes.count = 0;
  addValue(value);
  return `${finished(lanes.a).toString(36)}.${finished(lanes.b).toString(36)}`;
}
