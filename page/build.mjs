// Builds the page into three files: build/dist/index.html (markup, styles, fonts and script
// inline), build/dist/tarvex-core.wasm (the core's code, loaded by page/src/base/core.js) and
// build/dist/third-party-licenses.html (the credits, generated from the components
// shipped). The fonts are inlined as committed; their script (page/fonts/make-fonts.py) is
// not part of the build.
import { build } from 'esbuild';
import { mkdir, readFile, writeFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { buildCredits } from './credits/build-credits.mjs';
import { readCoreTables } from './src/base/core-tables-read.js';

const pageDir = dirname(fileURLToPath(import.meta.url));
const distDir = join(pageDir, '..', 'build', 'dist');
// The host's web engine is Qt 6.4 WebEngine, that is Chromium 102.
const target = 'chrome102';

async function bundle(entry, extra = {}) {
  const result = await build({
    entryPoints: [join(pageDir, entry)],
    bundle: true,
    write: false,
    minify: true,
    charset: 'utf8',
    target,
    logLevel: 'error',
    ...extra,
  });
  return result.outputFiles[0].text;
}

// The core's module is built with its code inline, as node imports it; the page serves that
// code as a file of its own, so the markup stays small and the code is read as bytes, not
// parsed and decoded as text.
const coreFile = 'tarvex-core.wasm';
const inlineCode = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/;
const splitCore = {
  name: 'split-core',
  setup(build) {
    build.onLoad({ filter: /tarvex-core\.mjs$/ }, async ({ path }) => {
      const module = await readFile(path, 'utf8');
      const code = module.match(inlineCode);
      if (!code) throw new Error(`${path}: the core's inline code was not found`);
      await writeChanged(join(distDir, coreFile), Buffer.from(code[1], 'base64'));
      return { contents: module.replace(inlineCode, () => JSON.stringify(coreFile)), loader: 'js' };
    });
  },
};

// The tables that are the same on every start, asked of the core once here instead of on
// every start of the page. A string for JSON.parse is read faster than the same literal.
const coreModule = pathToFileURL(join(pageDir, '..', 'build', 'wasm', 'tarvex-core.mjs')).href;
const embedCoreTables = {
  name: 'embed-core-tables',
  setup(build) {
    build.onLoad({ filter: /[\\/]base[\\/]core-tables\.js$/ }, async () => {
      const { default: createTarvexCore } = await import(coreModule);
      const tables = JSON.stringify(readCoreTables(await createTarvexCore()));
      return { contents: `export const coreTables = JSON.parse(${JSON.stringify(tables)});`, loader: 'js' };
    });
  },
};

// Inline text must not close its own element early.
const inlineSafe = (text, tag) => text.replaceAll(`</${tag}`, `<\\/${tag}`);

const readSource = (name) => readFile(join(pageDir, 'src', name), 'utf8');

// The markup of the page: the template with its shared pieces put in place. The emblem
// appears twice (header and about window), each copy with its own gradient and filter ids.
async function buildMarkup() {
  const [template, about, help, emblem] = await Promise.all(
    ['index.html', 'shell/about.html', 'shell/help.html', 'shell/emblem.svg'].map(readSource));
  return template
    .replace('<!--ABOUT-->', () => about.trim())
    .replace('<!--HELP-->', () => help.trim())
    .replace(/<!--EMBLEM (\w+) (\d+)-->/g, (_, id, size) =>
      emblem.trim().replaceAll('{id}', id).replaceAll('{size}', size));
}

async function buildIndex() {
  const [template, script, style] = await Promise.all([
    buildMarkup(),
    bundle('src/main.js', { format: 'esm', plugins: [splitCore, embedCoreTables] }),
    bundle('src/styles.css', { loader: { '.woff': 'dataurl', '.woff2': 'dataurl', '.svg': 'dataurl' } }),
  ]);
  return template
    .replace('<!--STYLE-->', () => `<style>${inlineSafe(style, 'style')}</style>`)
    .replace('<!--SCRIPT-->', () => `<script type="module">${inlineSafe(script, 'script')}</script>`);
}

// An unchanged file keeps its time, so the host's build, which embeds it, has nothing to redo.
async function writeChanged(path, data) {
  const bytes = Buffer.from(data);
  const old = await readFile(path).catch(() => null);
  if (!old?.equals(bytes)) await writeFile(path, bytes);
}

await mkdir(distDir, { recursive: true });
const [index, credits] = await Promise.all([buildIndex(), buildCredits()]);
await writeChanged(join(distDir, 'index.html'), index);
await writeChanged(join(distDir, 'third-party-licenses.html'), credits);
