// The seams between the page's areas: a wire nobody installed, a name nobody declared and a
// second installation all fail loudly, naming the seam.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { callGlobal, declareGlobal, declareSeams, missingSeams } from '../src/base/seams.js';

globalThis.window ??= globalThis;

describe('a seam table', () => {
  test('a call before the owner installs it throws, naming the seam and its owner', () => {
    const { table } = declareSeams('t1', { draw: 'editor' });
    assert.throws(() => table.draw(), { message: 'seam t1.draw is not installed (owner: editor)' });
  });

  test('calls what the owner installed and counts it as installed', () => {
    const { table, install } = declareSeams('t2', { draw: 'editor', paint: 'layout' });
    install({ draw: () => 'drawn' });
    assert.equal(table.draw(), 'drawn');
    assert.deepEqual(missingSeams().filter((name) => name.startsWith('t2.')), ['t2.paint (layout)']);
  });

  const refusals = [
    ['a name not declared', { drew: () => {} }, 'seam t3.drew is not declared'],
    ['a second installation', { draw: () => {} }, 'seam t3.draw is installed twice'],
    ['a value that is no function', { paint: null }, 'seam t3.paint is not a function'],
  ];
  const { install } = declareSeams('t3', { draw: 'editor', paint: 'layout' });
  install({ draw: () => {} });
  for (const [name, given, message] of refusals) {
    test(`refuses ${name}`, () => assert.throws(() => install(given), { message }));
  }
});

describe('a window function of another scope', () => {
  test('is missing until installed, and a call of a missing one throws', () => {
    declareGlobal('seamTestOpen', 'catalogue');
    assert.ok(missingSeams().includes('window.seamTestOpen (catalogue)'));
    assert.throws(() => callGlobal('seamTestOpen'), { message: 'window.seamTestOpen is not installed' });
    window.seamTestOpen = (x) => x + 1;
    assert.equal(callGlobal('seamTestOpen', 1), 2);
    assert.ok(!missingSeams().includes('window.seamTestOpen (catalogue)'));
  });
});

// Every relative import of the modules under `root`, in every form: `import … from`,
// `export … from`, a bare `import '…'` and `import('…')`. Gives a map of file to files.
async function importGraph(root) {
  const { readdir, readFile } = await import('node:fs/promises');
  const { dirname, join, resolve } = await import('node:path');
  const files = (await readdir(root, { recursive: true })).filter((f) => f.endsWith('.js')).map((f) => join(root, f));
  const imports = new Map();
  const forms = /(?:^|[;\s])(?:import|export)\s[^;'"]*?from\s*['"](\.[^'"]+)['"]|(?:^|[;\s])import\s*['"](\.[^'"]+)['"]|\bimport\(\s*['"](\.[^'"]+)['"]\s*\)/g;
  for (const file of files) {
    const text = await readFile(file, 'utf8');
    imports.set(file, [...text.matchAll(forms)].map((m) => resolve(dirname(file), m[1] ?? m[2] ?? m[3])));
  }
  return imports;
}

// A depth-first walk: a node met again while still on the path closes a cycle. Gives each
// cycle as its path, "a → b → a".
function cyclesOf(graph, name) {
  const state = new Map();
  const cycles = [];
  const visit = (node, path) => {
    state.set(node, 'open');
    for (const next of graph.get(node) ?? []) {
      if (state.get(next) === 'open') cycles.push([...path.slice(path.indexOf(next)), next].map(name).join(' → '));
      else if (!state.has(next)) visit(next, [...path, next]);
    }
    state.set(node, 'done');
  };
  for (const node of [...graph.keys()].sort()) if (!state.has(node)) visit(node, [node]);
  return cycles;
}

// The folders' graph: an edge from a folder to each other folder one of its modules imports.
// The modules directly under `root` form the folder "(top)".
async function folderGraph(root) {
  const { relative } = await import('node:path');
  const folderOf = (file) => {
    const path = relative(root, file);
    return path.includes('/') ? path.split('/')[0] : '(top)';
  };
  const graph = new Map();
  for (const [file, targets] of await importGraph(root)) {
    const from = folderOf(file);
    if (!graph.has(from)) graph.set(from, new Set());
    for (const target of targets) {
      if (!target.startsWith(root)) continue;
      const to = folderOf(target);
      if (to !== from) graph.get(from).add(to);
    }
  }
  return graph;
}

describe('the page\'s modules', () => {
  const src = new URL('../src/', import.meta.url).pathname;

  test('import each other without a cycle', async () => {
    const { relative } = await import('node:path');
    const cycles = cyclesOf(await importGraph(src), (f) => relative(src, f));
    assert.deepEqual(cycles, []);
  });

  test('stand in folders that import each other without a loop', async () => {
    assert.deepEqual(cyclesOf(await folderGraph(src), (folder) => folder), []);
  });

  test('a loop between folders is found through every form of import', async () => {
    const { mkdtemp, mkdir, writeFile, rm } = await import('node:fs/promises');
    const { join } = await import('node:path');
    const { tmpdir } = await import('node:os');
    const root = `${await mkdtemp(join(tmpdir(), 'tarvex-folders-'))}/`;
    const modules = {
      'a/x.js': "export { y } from '../b/y.js';\n",
      'b/y.js': "export const y = () => import('../c/z.js');\n",
      'c/z.js': "import '../a/w.js';\n",
      'a/w.js': 'export const w = 1;\n',
      'd/v.js': "import { y } from '../b/y.js';\n",
    };
    try {
      for (const [path, text] of Object.entries(modules)) {
        await mkdir(join(root, path, '..'), { recursive: true });
        await writeFile(join(root, path), text);
      }
      assert.deepEqual(cyclesOf(await folderGraph(root), (folder) => folder), ['a → b → c → a']);
    } finally {
      await rm(root, { recursive: true });
    }
  });
});
