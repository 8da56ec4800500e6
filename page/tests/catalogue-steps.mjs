// What the catalogue tests do in the wizard, as a person would: open it from a set's
// button, choose a group, read the cards.
export const STORAGE_KEY = 'roof_materials_v1_default';
export const FACTORY_KEY = `${STORAGE_KEY}_factory`;
export const MAKER_KEY = `${STORAGE_KEY}_maker`;

const started = (page) => page.waitForFunction(() => window.__tarvexStarted === true);

// The stored catalogue is read after the first frame; the page's clock must run for it.
export const settled = (page) => page.waitForFunction(() => window.__tarvexSettled === true);

export async function reload(page) {
  await page.reload();
  await settled(page);
}

// A page started on empty storage (the profile's storage is shared by the file's pages).
// The storage is emptied from a page of the same origin that runs no start, so no earlier
// start can write into it afterwards.
export async function freshPage(browser, options) {
  const opened = await browser.open({ ...options, path: 'third-party-licenses.html', waitForStart: false });
  await opened.page.evaluate(() => localStorage.clear());
  await opened.page.goto(new URL('index.html', opened.page.url()).href);
  await started(opened.page);
  return opened;
}

export const stored = (page, key) => page.evaluate((k) => localStorage.getItem(k), key);

export async function openGroup(page, group, maker) {
  await page.click('#btnMat0');
  await page.click(`.group-tile[data-group="${group}"]`);
  if (maker) await page.check(`input[name="makerPick"][value="${maker}"]`);
}

// The names on the cards, without their badge.
export const cardNames = (page) =>
  page.$$eval('label.mat-card .name', (names) => names.map((name) => name.firstChild.textContent));

export async function card(page, name) {
  const at = (await cardNames(page)).indexOf(name);
  if (at < 0) throw new Error(`no card ${name}`);
  return page.locator('label.mat-card').nth(at);
}

export const picked = (page) => page.$eval('input[name="matPick"]:checked', (radio) => radio.value).catch(() => null);

export async function fill(page, values) {
  for (const [id, value] of Object.entries(values)) await page.fill(`#${id}`, String(value));
}

export const nextState = (page) =>
  page.$eval('#btnNext', (next) => ({ hidden: next.hidden, disabled: next.disabled, visible: getComputedStyle(next).visibility === 'visible' }));
