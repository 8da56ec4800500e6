// The built page with its script replaced by the real page start plus a test's own step
// (an entry module's source, resolved from page/tests), served under its own name, so a
// test can put a set on screen the way a loaded project puts it there.
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { DIST } from './index.mjs';

const tests = join(dirname(fileURLToPath(import.meta.url)), '..');

export async function pageWithEntry(entry) {
  const [index, bundled] = await Promise.all([
    readFile(join(DIST, 'index.html'), 'utf8'),
    build({ stdin: { contents: entry, resolveDir: tests, loader: 'js' }, bundle: true, write: false, format: 'esm', target: 'chrome102', logLevel: 'error' }),
  ]);
  const script = bundled.outputFiles[0].text.replaceAll('</script', '<\\/script');
  return index.replace(/<script type="module">[\s\S]*<\/script>/, () => `<script type="module">${script}</script>`);
}

// Opens `html` as `name` with `init(arg)` run before the page's first script.
export function openEntryPage(browser, html, name, init, arg) {
  return browser.open({
    path: name,
    beforeLoad: async (page) => {
      await page.route(`**/${name}`, (route) => route.fulfill({ body: html, contentType: 'text/html; charset=utf-8' }));
      await page.addInitScript(init, arg);
    },
  });
}
