// The status line's note of the openings a read left out, shared by opening a file and
// restoring the recovery copy.
export const openingsLeftOutText = (count) => (count > 0
  ? ` Пропущено вырезов, которые выходят за пределы ската или пересекаются с другими: ${count}.`
  : '');
