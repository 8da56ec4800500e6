// What the layout-screen tests do as a person would: choose a material in the wizard and
// find the laid sheets on the canvas; and a project file of one slope to open.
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

// A project file of one slope in the first set, with a profiled sheet as its material.
export function projectFileOf(slope) {
  const profiled = {
    id: 'm_prof', name: 'Профнастил', fullWidth: 1.18, usefulWidth: 1.1, lmax: 8, lmin: 0.5, overlap: 0.15,
    eaveOverhang: 0.05, rounding: 0.05, direction: 'left_to_right',
  };
  return JSON.stringify({
    format: 'tarvex-project',
    version: 2,
    meta: { orderNo: 1, orderDate: '2026-12-18', customer: '', company: '', responsible: '' },
    activeSet: 0,
    sets: [
      { material: { params: profiled, groupKey: 'profnastil', groupLabel: 'Профнастил' }, nextId: 2, polygons: [slope], computed: [], layoutState: {} },
      { material: null, nextId: 1, polygons: [], computed: [], layoutState: {} },
    ],
  });
}
