// The status line's notes of what a read left out, shared by opening a file and restoring
// the recovery copy: one sentence each, after the line's own text. Outlines whose sides
// meet (the ring crosses itself, doubles back or goes round more than once) are said by
// the import too.
const selfCrossingNote = (count) => `Пропущено скатов, у которых стороны контура пересекаются: ${count}.`;

const openingsNote = (count) =>
  `Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: ${count}.`;

const materialNote = ({ set, reason }) => `Пропущен материал набора ${set}: ${reason}`;

export function leftOutNotes(read) {
  const notes = [];
  if (read.selfCrossing > 0) notes.push(selfCrossingNote(read.selfCrossing));
  if (read.openingsLeftOut > 0) notes.push(openingsNote(read.openingsLeftOut));
  return [...notes, ...read.materialsLeftOut.map(materialNote)];
}

export const withNotes = (text, notes) => [text, ...notes].join(' ');

// The import's note of the outlines it left out, with the space before it, or ''.
export const selfCrossingText = (count) => (count > 0 ? ` ${selfCrossingNote(count)}` : '');
