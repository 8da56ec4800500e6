// The dimensions dialog's reading of typed texts and its wording, free of the page and of
// the core so that it runs under node as it is.

export const MAX_SLOPES = 50;

const NUMBER = /^[+-]?(\d+(\.\d+)?|\.\d+)$/;

// A field's text: { empty: true }, { bad: true } or { value }. Whitespace anywhere is
// dropped, the first comma is a point and a typed minus sign (U+2212) is "-"; 5. and 1e3
// are bad, and so is a number too long to be finite.
export function readTplValue(text) {
  const plain = String(text ?? '').replace(/\s+/g, '').replace(',', '.').replace('\u2212', '-');
  if (plain === '') return { empty: true };
  if (!NUMBER.test(plain)) return { bad: true };
  const value = Number(plain);
  return Number.isFinite(value) ? { value } : { bad: true };
}

const plainKey = (key) => key.replace(/\?$/, '');
const SIDE = /^a(\d+)$/;
const DIMENSIONS = ['h', 'h2', 'x', 'x2', 'w', 'd'];

// The keys of the computed rows: the sides the mode does not type, then each dimension
// some mode of the template types and this one does not.
export function tplDerivedKeys(tpl, modeInputs) {
  const typed = new Set(modeInputs.map(plainKey));
  const sides = [];
  for (let k = 1; k <= tpl.edges; k += 1) if (!typed.has(`a${k}`)) sides.push(`a${k}`);
  const anyMode = new Set(tpl.modes.flatMap((m) => m.inputs.map(plainKey)));
  return [...sides, ...DIMENSIONS.filter((key) => anyMode.has(key) && !typed.has(key))];
}

// What an empty optional field stands for.
export function optWord(tpl, key) {
  const own = tpl.optWords?.[key];
  if (own) return own;
  return key === 'x' && tpl.symWord ? tpl.symWord : '';
}

// An opening's side keys carry its letter: "a2" is shown as "b2".
export function dispKey(key, letter) {
  const side = SIDE.exec(key);
  return side && letter ? `${letter}${side[1]}` : key;
}

// The placeholder of an empty optional field, with what it came to once built.
export function placeholderText(word, resolved) {
  if (!word) return '';
  if (resolved === undefined || resolved === null) return word;
  const value = resolved.toFixed(3);
  return word.startsWith('=') ? `${word} (${value})` : `${word}: ${value}`;
}

// "скат" after 1, 21...; "ската" after 2-4, 22-24...; "скатов" otherwise and after 11-14.
export function slopeNoun(n) {
  const last = n % 10;
  const lastTwo = n % 100;
  if (last === 1 && lastTwo !== 11) return 'скат';
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return 'ската';
  return 'скатов';
}

export const okCaption = (qty) => (qty >= 2 ? `Добавить ${qty} ${slopeNoun(qty)}` : 'Добавить');

export function slopeTitle(nextId, qty) {
  const last = nextId + Math.max(1, qty) - 1;
  return last > nextId ? `Новые скаты №${nextId}–${last}` : `Новый скат №${nextId}`;
}

export const holeTitle = (number, letter, skatId) => `Вырез №${number} (${letter}) в скате №${skatId}`;

// The quantity field against the room left: the accepted number (0 when refused) and
// the message that refuses it.
export function readQuantity(text, room) {
  const read = readTplValue(text);
  if (read.value === undefined || !Number.isInteger(read.value) || read.value < 1) {
    return { qty: 0, message: 'Количество — целое число от 1.' };
  }
  if (read.value > room) {
    return { qty: 0, message: `Можно добавить не больше ${room} (лимит ${MAX_SLOPES} скатов).` };
  }
  return { qty: read.value, message: '' };
}

// The status line after slopes are added.
export function addedMessage(firstId, lastId, name) {
  const lower = name.toLowerCase();
  return lastId > firstId
    ? `Добавлены скаты №${firstId}–${lastId} (${lower}).`
    : `Добавлен скат №${firstId} (${lower}).`;
}

export const limitMessage = () =>
  `Достигнут лимит в ${MAX_SLOPES} скатов — удалите лишние, чтобы добавить новые.`;

// Reads every typed field of the mode: the values for the build, the marked keys and the
// first message, and whether a required field is still empty.
export function readFields(inputs, raw, letter) {
  const values = {};
  const bad = new Set();
  let message = '';
  let incomplete = false;
  for (const input of inputs) {
    const key = plainKey(input);
    const read = readTplValue(raw[key]);
    if (read.empty) {
      if (!input.endsWith('?')) incomplete = true;
    } else if (read.bad) {
      bad.add(key);
      message ||= `Неверное число в поле ${dispKey(key, letter)}.`;
    } else if (read.value <= 0 && key !== 'x' && key !== 'y') {
      bad.add(key);
      message ||= `Размер ${dispKey(key, letter)} должен быть больше нуля.`;
    } else {
      values[key] = read.value;
    }
  }
  return { values, bad, message, incomplete };
}
