// What the editor tests do on the canvas, as a person would: click at a place in metres,
// point the cursor along an edge and type its length.
const DIRECTIONS = { r: [1, 0], l: [-1, 0], u: [0, 1], d: [0, -1] };

export async function screenOf(page, p) {
  const at = await page.evaluate((q) => window.tarvexPage.worldToScreen(q), p);
  const box = await page.locator('#canvas').boundingBox();
  return { x: box.x + at.x, y: box.y + at.y };
}

export async function moveTo(page, p) {
  const s = await screenOf(page, p);
  await page.mouse.move(s.x, s.y);
}

export async function clickAt(page, p, options) {
  const s = await screenOf(page, p);
  await page.mouse.click(s.x, s.y, options);
}

// From `start`, each step points the cursor one metre in its direction ("r", "l", "u",
// "d") from the last vertex and types its length; the last vertex is tracked in metres.
// `close` clicks the first vertex at the end.
export async function drawOutline(page, start, steps, { close = true } = {}) {
  await clickAt(page, start);
  let last = start;
  for (const [dir, length] of steps) {
    const [dx, dy] = DIRECTIONS[dir];
    await moveTo(page, { x: last.x + dx, y: last.y + dy });
    await page.keyboard.type(length);
    await page.keyboard.press('Enter');
    last = { x: last.x + dx * Number(length), y: last.y + dy * Number(length) };
  }
  if (close) await clickAt(page, start);
  return last;
}

// A width x height rectangle drawn from (2, 2) and stored with "Сохранить в список".
export async function storeRectangle(page, width, height) {
  await drawOutline(page, { x: 2, y: 2 }, [['r', String(width)], ['u', String(height)], ['l', String(width)]]);
  await page.click('#btnFinish');
}

export const slopesOf = (page) => page.evaluate(() => window.tarvexPage.slopes());
export const badge = (page) => page.textContent('#modeBadge');
