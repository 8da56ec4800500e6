// The side panel's status line, read two ways.
//
// What a person reads there now: an error that a newer message displaced, or a message that an
// error displaced, stays readable above it, so a message may have moved up by the time a test
// looks. Each line is [text, isError], the kept lines first, then the newest message.
//
//   await shownStatus(page);                     // [[text, isError], ...]
//   await waitForStatus(page, 'Открыт проект');  // the newest shown line that begins so
//
// Every text that the line showed, with its error look, from the start of a page: a message
// stays only seconds, and a later one replaces it.
//
//   await recordStatusLines(page);       // before the page loads (in beforeLoad)
//   await statusLines(page);             // [[text, isError], ...] in the order shown

// Runs in the page.
function shownLines() {
  const kept = [...document.getElementById('ioEarlier').children].map((line) => [line.textContent, line.classList.contains('error')]);
  const newest = document.getElementById('ioStatus');
  if (!newest.textContent) return kept;
  return [...kept, [newest.textContent, newest.classList.contains('error')]];
}
const SHOWN_LINES = `(${shownLines})()`;

export const shownStatus = (page) => page.evaluate(SHOWN_LINES);

// Waits until a shown line begins with `start`, then gives the newest that does. The line is
// read in the same moment as it is found: the status line clears itself seconds later.
export async function waitForStatus(page, start) {
  const found = await page.waitForFunction(`${SHOWN_LINES}.findLast(([text]) => text.startsWith(${JSON.stringify(start)}))`);
  return found.jsonValue();
}

export const recordStatusLines = (page) => page.addInitScript(() => {
  window.__statusLines = [];
  document.addEventListener('DOMContentLoaded', () => {
    const line = document.getElementById('ioStatus');
    new MutationObserver(() => {
      if (line.textContent) window.__statusLines.push([line.textContent, line.classList.contains('error')]);
    }).observe(line, { childList: true, characterData: true, subtree: true });
  });
});

export const statusLines = (page) => page.evaluate(() => window.__statusLines);
