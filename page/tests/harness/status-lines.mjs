// Every text that the side panel's status line shows, with its error look, from the start
// of a page: a message stays only seconds, and a later one replaces it.
//
//   await recordStatusLines(page);       // before the page loads (in beforeLoad)
//   await statusLines(page);             // [[text, isError], ...] in the order shown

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
