// What the layout-screen tests do as a person would: choose a material in the wizard and
// find the laid sheets on the canvas.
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
