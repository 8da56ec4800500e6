// What the layout-screen tests do as a person would: choose a material in the wizard, draw
// a rectangle by typed lengths, and find sheets on the canvas.
import { openGroup } from './catalogue-steps.mjs';

export async function chooseMaterial(page, group, cardIndex = 0) {
  await openGroup(page, group);
  await page.locator('label.mat-card').nth(cardIndex).click();
  await page.click('#btnNext');
}

async function stage(page) {
  return page.$eval('#stage', (el) => {
    const r = el.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
}

// World to page coordinates through the view as it stands.
async function worldToPage(page) {
  const s = await stage(page);
  const { view } = await page.evaluate(() => window.tarvexPage.layoutScreen());
  return (x, y) => ({ x: s.left + view.originX + x * view.scale, y: s.top + view.originY - y * view.scale });
}

async function typeLength(page, toward, length) {
  await page.mouse.move(toward.x, toward.y);
  await page.keyboard.type(String(length));
  await page.keyboard.press('Enter');
}

// Draws and stores a width x height rectangle standing on the origin.
export async function drawRectangle(page, width, height) {
  const at = await worldToPage(page);
  const origin = at(0, 0);
  await page.mouse.click(origin.x, origin.y);
  await typeLength(page, at(width / 2, 0), width);
  await typeLength(page, at(width, height / 2), height);
  await typeLength(page, at(width / 2, height), width);
  await page.mouse.click(origin.x, origin.y);
  await page.click('#btnFinish');
}

// The laid sheets with their screen rectangles (page coordinates), in layout order.
export async function sheetsOnScreen(page) {
  const s = await stage(page);
  const { view, sheets } = await page.evaluate(() => window.tarvexPage.layoutScreen());
  return sheets.map((sheet) => {
    const xs = sheet.corners.map((c) => s.left + view.originX + c.x * view.scale);
    const ys = sheet.corners.map((c) => s.top + view.originY - c.y * view.scale);
    const box = { left: Math.min(...xs), right: Math.max(...xs), top: Math.min(...ys), bottom: Math.max(...ys) };
    return { ...sheet, box, centre: { x: (box.left + box.right) / 2, y: (box.top + box.bottom) / 2 } };
  });
}

export const text = (page, selector) => page.$eval(selector, (el) => el.textContent);
export const hasClass = (page, selector, name) => page.$eval(selector, (el, n) => el.classList.contains(n), name);
export const shown = (page, selector) => page.isVisible(selector);
