// What the vertex move panel's and the openings session's tests do on the canvas, as a
// person would: click and right-click at places of the drawing, type edge lengths, use
// the toolbar and the slope tools.

// The page position of a world point (metres) in the current view.
export function canvasAt(page, p) {
  return page.evaluate((pt) => {
    const s = window.tarvexPage.worldToScreen(pt);
    const rect = document.getElementById('canvas').getBoundingClientRect();
    return { x: rect.left + s.x, y: rect.top + s.y };
  }, p);
}

export async function clickWorld(page, p, button = 'left') {
  const at = await canvasAt(page, p);
  await page.mouse.click(at.x, at.y, { button });
  return at;
}

export const rightClickWorld = (page, p) => clickWorld(page, p, 'right');

// Clicks every point, then the first again to close the contour.
export async function drawRing(page, points) {
  for (const p of points) await clickWorld(page, p);
  await clickWorld(page, points[0]);
}

const DIRECTIONS = { right: [1, 0], up: [0, 1], left: [-1, 0], down: [0, -1] };

// A contour of exact sides: the first vertex where clicked, then each side typed as a
// length along the direction the cursor points, then closed by a click on the first vertex.
// Closing moves the outline onto the axes, so the vertices come out exact.
export async function drawByLengths(page, start, sides, { close = true } = {}) {
  await clickWorld(page, start);
  let at = start;
  for (const [direction, length] of sides) {
    const [ux, uy] = DIRECTIONS[direction];
    const aim = await canvasAt(page, { x: at.x + ux * length * 0.6, y: at.y + uy * length * 0.6 });
    await page.mouse.move(aim.x, aim.y);
    await page.keyboard.type(String(length));
    await page.keyboard.press('Enter');
    at = { x: at.x + ux * length, y: at.y + uy * length };
  }
  if (close) await clickWorld(page, start);
}

export const save = (page) => page.click('#btnFinish');
export const cancel = (page) => page.click('#btnCancel');

// Ticks the slope alone and runs a slope tool on it ("edit", "hole", "flipH", "rot").
export async function runTool(page, id, act) {
  await page.click(`#list .item[data-id="${id}"] .pickbox`);
  await page.click(`#skatTools .tool[data-act="${act}"]`);
}

export const badge = (page) => page.$eval('#modeBadge', (el) => ({ text: el.textContent, bad: el.classList.contains('bad') }));

export const saveButton = (page) => page.$eval('#btnFinish', (el) => ({ disabled: el.disabled, title: el.title }));

export const readout = (page) => page.$eval('#vmpCoord', (el) => (el.classList.contains('show') ? el.textContent : null));

export const panelOpen = (page) => page.$eval('#vmp', (el) => el.classList.contains('show'));

export const slopesNow = (page) => page.evaluate(() => window.tarvexPage.slopes());
export const contourNow = (page) => page.evaluate(() => window.tarvexPage.contour());

export const statusLine = (page) => page.$eval('#ioStatus', (el) => el.textContent);
export const toast = (page) => page.$eval('#toast', (el) => (el.classList.contains('show') ? el.textContent : null));
