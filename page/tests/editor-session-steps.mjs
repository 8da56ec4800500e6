// What the vertex move panel's and the openings session's tests do beyond drawing: right
// clicks, the toolbar and the slope tools, and what a person reads off the page.
import { clickAt, drawOutline, screenOf } from './editor-steps.mjs';

export async function rightClickAt(page, p) {
  const s = await screenOf(page, p);
  await page.mouse.click(s.x, s.y, { button: 'right' });
  return s;
}

// Clicks every point, then the first again to close the contour.
export async function drawRing(page, points) {
  for (const p of points) await clickAt(page, p);
  await clickAt(page, points[0]);
}

export const save = (page) => page.click('#btnFinish');

// A new page holding slope 1: 10 × 6 m, on the axes.
export async function pageWithSlope(browser) {
  const { page } = await browser.open();
  await drawOutline(page, { x: 1, y: 1 }, [['r', '10'], ['u', '6'], ['l', '10']]);
  await save(page);
  return page;
}
export const cancel = (page) => page.click('#btnCancel');

// Ticks the slope alone and runs a slope tool on it ("edit", "hole").
export async function runTool(page, id, act) {
  await page.click(`#list .item[data-id="${id}"] .pickbox`);
  await page.click(`#skatTools .tool[data-act="${act}"]`);
}

export const badgeState = (page) => page.$eval('#modeBadge', (el) => ({ text: el.textContent, bad: el.classList.contains('bad') }));
export const saveButton = (page) => page.$eval('#btnFinish', (el) => ({ disabled: el.disabled, title: el.title }));
export const readout = (page) => page.$eval('#vmpCoord', (el) => (el.classList.contains('show') ? el.textContent : null));
export const panelOpen = (page) => page.$eval('#vmp', (el) => el.classList.contains('show'));
export const contourNow = (page) => page.evaluate(() => window.tarvexPage.contour());
export const statusLine = (page) => page.$eval('#ioStatus', (el) => el.textContent);
export const toast = (page) => page.$eval('#toast', (el) => (el.classList.contains('show') ? el.textContent : null));
