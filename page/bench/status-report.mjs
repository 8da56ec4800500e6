// Milliseconds from a menu command to the status line's report that begins with `done`,
// measured in the page: `page.evaluate(timeCommand, [command, done])`.
export const timeCommand = ([command, done]) => new Promise((resolve) => {
  const line = document.getElementById('ioStatus');
  line.textContent = '';
  const start = performance.now();
  const watch = new MutationObserver(() => {
    if (!line.textContent.startsWith(done)) return;
    watch.disconnect();
    resolve(performance.now() - start);
  });
  watch.observe(line, { childList: true, characterData: true, subtree: true });
  document.querySelector(`[data-cmd="${command}"]`).click();
});
