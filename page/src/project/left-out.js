// The status line's notes of what a read left out: outlines whose sides meet (the ring
// crosses itself, doubles back or goes round more than once) and openings that do not fit.
// Shared by opening a file, restoring the recovery copy and importing.
export const selfCrossingText = (count) => (count > 0
  ? ` Пропущено скатов, у которых стороны контура пересекаются: ${count}.`
  : '');

const openingsLeftOutText = (count) => (count > 0
  ? ` Пропущено вырезов, которые выходят за пределы ската, пересекаются с другими или сами с собой: ${count}.`
  : '');

// Both notes of a project read ({selfCrossing, openingsLeftOut}), or ''.
export const leftOutText = (read) => selfCrossingText(read.selfCrossing) + openingsLeftOutText(read.openingsLeftOut);
