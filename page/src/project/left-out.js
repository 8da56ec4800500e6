// The status line's notes of what a read of slopes changed or left out, shared by opening
// a project, restoring the recovery copy and importing slopes: one sentence each, after
// the line's own text. The core's readers count what they leave out under the same names.
import { coreTables } from '../base/core-tables.js';
import { showIoStatus } from '../base/status.js';

const { MAX_HOLES } = coreTables;

const COUNTED = [
  ['zeroSize', 'Пропущено скатов нулевого размера'],
  ['unusable', 'Пропущено скатов с неверными координатами'],
  ['selfCrossing', 'Пропущено скатов, у которых стороны контура пересекаются'],
  ['openingsLeftOut', 'Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой'],
  ['openingsOverLimit', `Пропущено вырезов сверх ${MAX_HOLES} на скат`],
  ['openingsUnusable', 'Пропущено вырезов с неверными координатами или нулевого размера'],
  ['openingsLostVertices', 'Вырезов, у которых пропущены вершины с неверными координатами'],
];

// One sentence for each count above 0; `zeroSizeAdvice` follows the count of zero-size slopes.
export function countNotes(counts, zeroSizeAdvice = '') {
  return COUNTED.filter(([key]) => counts[key] > 0)
    .map(([key, text]) => `${text}: ${counts[key]}${key === 'zeroSize' ? zeroSizeAdvice : ''}.`);
}

// The counts of several reads (the sets of one file) added up.
export const sumCounts = (reads) => Object.fromEntries(COUNTED.map(([key]) => [
  key, reads.reduce((sum, read) => sum + read[key], 0),
]));

const slopeNumbers = (ids) => `${ids.length === 1 ? 'скат' : 'скаты'} ${ids.map((id) => `№${id}`).join(', ')}`;

// The slopes kept with a coordinate that writes no number (null, false, empty text) read
// as 0, or written as true read as 1: the note under `key`, led by `lead`.
function takenNotes(readNotes, key, lead) {
  const parts = readNotes.flatMap((note, i) => (note[key].length > 0
    ? [`${slopeNumbers(note[key])} набора ${i + 1}`] : []));
  return parts.length > 0 ? [`${lead} — проверьте ${parts.join(' и ')}.`] : [];
}

const materialNote = ({ set, reason }) => `Пропущен материал набора ${set}: ${reason}`;

// The notes of a project read (see the core's readProject).
function leftOutNotes(read) {
  return [
    ...takenNotes(read.readNotes, 'takenAsZero', 'Пустые координаты прочитаны как 0'),
    ...takenNotes(read.readNotes, 'takenAsOne', 'Координаты true прочитаны как 1'),
    ...countNotes(sumCounts(read.readNotes)),
    ...read.materialsLeftOut.map(materialNote),
  ];
}

export const withNotes = (text, notes) => [text, ...notes].join(' ');

const sentence = (text) => (text.endsWith('.') ? text : `${text}.`);

// The line's own text, then what the project read changed or left out: such a report
// takes the error look, since the project is not quite what its file holds.
export function showReadStatus(text, read) {
  const notes = leftOutNotes(read);
  if (notes.length === 0) showIoStatus(text);
  else showIoStatus(withNotes(sentence(text), notes), true);
}
