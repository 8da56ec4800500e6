// One line drawing per group: a back line in a quiet grey and a front line in the accent.
const BACK = 'stroke="#c7c1b2" stroke-width="2.5"';
const FRONT = 'stroke="#d6a24c" stroke-width="3"';
const ROUND = 'stroke-linecap="round" stroke-linejoin="round"';

const path = (d, look) => `<path d="${d}" ${look} ${ROUND}/>`;
const looks = [BACK, FRONT, BACK, FRONT];

const verticals = [6, 18, 30, 42].map((x, i) => `<line x1="${x}" y1="8" x2="${x}" y2="48" ${looks[i]}/>`);
const horizontals = [14, 24, 34, 44].map((y, i) => `<line x1="4" y1="${y}" x2="52" y2="${y}" ${looks[i]}/>`);

const svg = (inner) =>
  `<svg class="icon" viewBox="0 0 56 56" width="56" height="56" fill="none" aria-hidden="true">${inner}</svg>`;

export const GROUP_ICONS = {
  profnastil: svg(path('M2 30 Q8 18 14 30 T26 30 T38 30 T50 30', BACK)
    + path('M2 40 Q8 28 14 40 T26 40 T38 40 T50 40', FRONT)),
  metallocherepitsa: svg(path('M2 32 L16 20 L30 32 L44 20 L54 28', BACK)
    + path('M2 44 L16 32 L30 44 L44 32 L54 40', FRONT)),
  falts: svg(verticals.join('')),
  siding: svg(horizontals.join('')),
};
