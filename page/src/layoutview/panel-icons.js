// The pictures of the sheet panel's keys, drawn in the key's text colour. Fixed markup made
// here, never from data.
const GOLD = '#d6a24c';

const svg = (w, h, body, cls = '') => `<svg${cls ? ` class="${cls}"` : ''} viewBox="0 0 ${w} ${h}" width="${w}" height="${h}" fill="none" stroke="currentColor" stroke-linecap="round" stroke-linejoin="round">${body}</svg>`;

// A sheet ruled in wave steps.
function ruledSheet(x, h) {
  const top = 28 - h;
  let lines = '';
  for (let y = top + 5; y < 28; y += 5) lines += `<path d="M${x} ${y}h24" stroke-width="0.8" opacity="0.6"/>`;
  return `<rect x="${x}" y="${top}" width="24" height="${h}" stroke-width="1.3"/>${lines}`;
}

// Two sheets, one 25 and one 20 high, with a thick arrow from the first to the second:
// from the taller to the shorter to lower the rows, the other way to raise them.
function rowPicture(shrink) {
  const [first, second] = shrink ? [25, 20] : [20, 25];
  const arrow = '<path d="M30 16h14M39 11l5 5-5 5" stroke-width="3"/>';
  return svg(74, 32, `${ruledSheet(2, first)}${arrow}${ruledSheet(48, second)}`);
}

// An edge key's picture: the sheet, the strip the edge sweeps (dashed), the edge's new
// place (gold line) and a gold arrow the way it travels. Drawn upright; the lying picture
// is the upright one turned a quarter clockwise.
const EDGE = {
  spTopUp: { sheet: [6, 14, 16, 28], strip: [6, 6, 16, 8], line: 6, arrow: 'up' },
  spTopDown: { sheet: [6, 14, 16, 28], strip: [6, 14, 16, 8], line: 22, arrow: 'down' },
  spBotDown: { sheet: [6, 4, 16, 28], strip: [6, 32, 16, 8], line: 40, arrow: 'down' },
  spBotUp: { sheet: [6, 4, 16, 28], strip: [6, 24, 16, 8], line: 24, arrow: 'up' },
};

function edgeBody({ sheet, strip, line, arrow }) {
  const [sx, sy, sw, sh] = sheet;
  const [tx, ty, tw, th] = strip;
  const arrowPath = arrow === 'up' ? 'M14 2v8M11 5l3-3 3 3' : 'M14 36v8M11 41l3 3 3-3';
  return `<rect x="${sx}" y="${sy}" width="${sw}" height="${sh}" fill="#fff" fill-opacity="0.10" stroke-width="1.3"/>`
    + `<rect x="${tx}" y="${ty}" width="${tw}" height="${th}" stroke-width="1" stroke-dasharray="2 1.6" opacity="0.65"/>`
    + `<path d="M${tx - 1} ${line}h${tw + 2}" stroke="${GOLD}" stroke-width="2.6"/>`
    + `<path d="${arrowPath}" stroke="${GOLD}" stroke-width="1.8"/>`;
}

function edgePictures(id) {
  const body = edgeBody(EDGE[id]);
  const upright = svg(28, 46, body, 'ico v');
  const lying = svg(46, 28, `<g transform="translate(46 0) rotate(90)">${body}</g>`, 'ico h');
  return upright + lying;
}

const hookedArrow = (mirror) => svg(24, 24,
  `<g${mirror ? ' transform="translate(24 0) scale(-1 1)"' : ''}><path d="M9 5L4 10l5 5" stroke-width="1.8"/><path d="M4 10h10a6 6 0 0 1 0 12h-4" stroke-width="1.8"/></g>`);

export function drawPanelIcons(byId) {
  byId('spRowMinus').innerHTML = rowPicture(true);
  byId('spRowPlus').innerHTML = rowPicture(false);
  for (const id of Object.keys(EDGE)) byId(id).innerHTML = edgePictures(id);
  byId('spSelArcLeft').innerHTML = hookedArrow(false);
  byId('spSelArcRight').innerHTML = hookedArrow(true);
}
