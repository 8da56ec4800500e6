// The status line's notes of what a read left out, shared by opening a file and restoring
// the recovery copy: one sentence each, after the line's own text.
const openingsNote = (count) =>
  `Пропущено вырезов, которые выходят за пределы ската или пересекаются с другими: ${count}.`;

const materialNote = ({ set, reason }) => `Пропущен материал набора ${set}: ${reason}`;

export function leftOutNotes(read) {
  const notes = read.openingsLeftOut > 0 ? [openingsNote(read.openingsLeftOut)] : [];
  return [...notes, ...read.materialsLeftOut.map(materialNote)];
}

export const withNotes = (text, notes) => [text, ...notes].join(' ');
