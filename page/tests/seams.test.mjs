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

// The seam tables other modules import: each module under `root` that exports a table
// (`export const refresh = seams.table`), with the owner of every seam in it, read from the
// error a call of a seam not yet installed throws. Gives [{file, table, owners}].
async function seamTables(root) {
  const { readdir, readFile } = await import('node:fs/promises');
  const { join } = await import('node:path');
  const { pathToFileURL } = await import('node:url');
  const files = (await readdir(root, { recursive: true })).filter((f) => f.endsWith('.js')).map((f) => join(root, f));
  const tables = [];
  for (const file of files) {
    const exported = /export const (\w+) = \w+\.table;/.exec(await readFile(file, 'utf8'));
    if (!exported) continue;
    const table = (await import(pathToFileURL(file)))[exported[1]];
    const owners = {};
    for (const name of Object.keys(table)) {
      try {
        table[name]();
      } catch (error) {
        owners[name] = /\(owner: ([^)]+)\)/.exec(error.message)?.[1];
      }
    }
    tables.push({ file, table: exported[1], owners });
  }
  return tables;
}

// A seam stands for an import that would close a loop between folders; inside a folder a
// plain import serves. Gives each call of a seam from a module in its owner's folder, as
// "caller: table.name (owner)".
async function seamCallsInOwnFolder(root) {
  const { readFile } = await import('node:fs/promises');
  const { dirname, relative, resolve } = await import('node:path');
  const folderOf = (path) => (path.includes('/') ? path.split('/')[0] : '(top)');
  const graph = await importGraph(root);
  const found = [];
  for (const { file: seamFile, table, owners } of await seamTables(root)) {
    for (const [file, targets] of graph) {
      if (!targets.includes(seamFile)) continue;
      const text = await readFile(file, 'utf8');
      const locals = [...text.matchAll(/import\s*\{([^}]*)\}\s*from\s*['"](\.[^'"]+)['"]/g)]
        .filter((m) => resolve(dirname(file), m[2]) === seamFile)
        .flatMap((m) => m[1].split(',').map((s) => s.trim().split(/\s+as\s+/)))
        .filter(([name]) => name === table)
        .map((names) => names.at(-1));
      const caller = relative(root, file);
      for (const local of locals) {
        for (const [, name] of text.matchAll(new RegExp(`\\b${local}\\.(\\w+)`, 'g'))) {
          if (owners[name] && folderOf(owners[name]) === folderOf(caller)) found.push(`${caller}: ${table}.${name} (${owners[name]})`);
        }
      }
    }
  }
  return found;
}

// The owners named where seams and window functions are declared, as written there.
async function namedOwners(root) {
  const { readdir, readFile } = await import('node:fs/promises');
  const { join } = await import('node:path');
  const named = [];
  for (const file of (await readdir(root, { recursive: true })).filter((f) => f.endsWith('.js'))) {
    const text = await readFile(join(root, file), 'utf8');
    if (!/declareSeams\(|declareGlobal\(/.test(text)) continue;
    for (const [, owner] of text.matchAll(/'([\w-]+\/[\w.-]+\.js)'/g)) named.push({ file, owner });
  }
  return named;
}

// Writes the modules (path to text) under a fresh folder, runs `read` on it and removes it.
async function withModules(modules, read) {
  const { mkdtemp, mkdir, writeFile, rm } = await import('node:fs/promises');
  const { join } = await import('node:path');
  const { tmpdir } = await import('node:os');
  const root = `${await mkdtemp(join(tmpdir(), 'tarvex-modules-'))}/`;
  try {
    for (const [path, text] of Object.entries(modules)) {
      await mkdir(join(root, path, '..'), { recursive: true });
      await writeFile(join(root, path), text);
    }
    return await read(root);
  } finally {
    await rm(root, { recursive: true });
  }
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

  test('call no seam from inside the folder that installs it', async () => {
    assert.deepEqual(await seamCallsInOwnFolder(src), []);
  });

  test('name as each seam\'s owner a module that exists', async () => {
    const { existsSync } = await import('node:fs');
    const named = await namedOwners(src);
    assert.ok(named.length > 0);
    assert.deepEqual(named.filter(({ owner }) => !existsSync(`${src}${owner}`)), []);
  });

  test('a seam called from its owner\'s folder is found, under another local name too', async () => {
    const seams = new URL('../src/base/seams.js', import.meta.url).href;
    const found = await withModules({
      'base/hooks.js': `import { declareSeams } from '${seams}';\n`
        + "const seams = declareSeams('fixture', { paint: 'a/owner.js', frame: 'b/owner.js' });\n"
        + 'export const hooks = seams.table;\n',
      'a/caller.js': "import { hooks as up } from '../base/hooks.js';\nexport const run = () => { up.paint(); up.frame(); };\n",
      'b/plain.js': "import { hooks } from '../base/hooks.js';\nexport const run = () => hooks.paint();\n",
    }, seamCallsInOwnFolder);
    assert.deepEqual(found, ['a/caller.js: hooks.paint (a/owner.js)']);
  });

  test('a loop between folders is found through every form of import', async () => {
    const graph = await withModules({
      'a/x.js': "export { y } from '../b/y.js';\n",
      'b/y.js': "export const y = () => import('../c/z.js');\n",
      'c/z.js': "import '../a/w.js';\n",
      'a/w.js': 'export const w = 1;\n',
      'd/v.js': "import { y } from '../b/y.js';\n",
    }, folderGraph);
    assert.deepEqual(cyclesOf(graph, (folder) => folder), ['a → b → c → a']);
  });
});
