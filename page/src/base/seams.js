// The seams between areas of the page that cannot import each other (the import would close
// a cycle, or the other area is a scope of its own). Each seam is declared once with the
// area that owns it; that area installs it when it starts. A call of a seam nobody installed
// fails with an error naming it, so a missing wire shows at once instead of doing nothing.
const tables = [];
const globals = [];

// `owners` maps each seam's name to the area that installs it. Gives the table the callers
// use and the function the owners install with.
export function declareSeams(tableName, owners) {
  const table = {};
  const installed = new Set();
  for (const [name, owner] of Object.entries(owners)) {
    table[name] = () => {
      throw new Error(`seam ${tableName}.${name} is not installed (owner: ${owner})`);
    };
  }
  function install(given) {
    for (const [name, run] of Object.entries(given)) {
      if (!Object.hasOwn(owners, name)) throw new Error(`seam ${tableName}.${name} is not declared`);
      if (installed.has(name)) throw new Error(`seam ${tableName}.${name} is installed twice`);
      if (typeof run !== 'function') throw new Error(`seam ${tableName}.${name} is not a function`);
      table[name] = run;
      installed.add(name);
    }
  }
  tables.push({ tableName, owners, installed });
  return { table, install };
}

// A function another scope puts on `window` (the catalogue's interface with the page).
export function declareGlobal(name, owner) {
  globals.push({ name, owner });
}

// Calls a declared window function; a missing one fails with an error naming it.
export function callGlobal(name, ...args) {
  const run = window[name];
  if (typeof run !== 'function') throw new Error(`window.${name} is not installed`);
  return run(...args);
}

// Every declared seam that no area has installed, as "table.name (owner)".
export function missingSeams() {
  const missing = tables.flatMap(({ tableName, owners, installed }) => Object.keys(owners)
    .filter((name) => !installed.has(name))
    .map((name) => `${tableName}.${name} (${owners[name]})`));
  for (const { name, owner } of globals) {
    if (typeof window[name] !== 'function') missing.push(`window.${name} (${owner})`);
  }
  return missing;
}
