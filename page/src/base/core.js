// The one place that loads the WebAssembly core. Its code is a file beside the page
// (page/build.mjs puts it there), read with XMLHttpRequest because the host's web engine
// gives fetch() nothing on its own scheme. Compilation is asynchronous: Chromium refuses
// to compile a large module synchronously on the main thread.
import createTarvexCore from '../../../build/wasm/tarvex-core.mjs';

const CORE_FILE = 'tarvex-core.wasm';

function readCode(url) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open('GET', url);
    request.responseType = 'arraybuffer';
    request.onload = () => (request.response?.byteLength
      ? resolve(request.response)
      : reject(new Error(`${url}: the core's code could not be read (status ${request.status})`)));
    request.onerror = () => reject(new Error(`${url}: the core's code could not be read`));
    request.send();
  });
}

function loadCore() {
  let failed;
  const failure = new Promise((_, reject) => { failed = reject; });
  const instantiateWasm = (imports, receive) => {
    readCode(new URL(CORE_FILE, document.baseURI).href)
      .then((code) => WebAssembly.instantiate(code, imports))
      .then(({ instance, module }) => receive(instance, module), failed);
    return {};
  };
  return Promise.race([createTarvexCore({ instantiateWasm }), failure]);
}

// A core call that threw: a bound the core refuses, memory it could not get, a record it
// cannot read. Its message is what the status line says (`core-failure.js`).
export class CoreFailure extends Error {}

const failureText = (error) => `Не удалось выполнить расчёт: ${String(error?.message ?? error)}`;

// Every function of the core is reached through this handle, so a call that throws ends in
// a CoreFailure wherever the page made it; the rest of the module passes through as it is.
// A function is looked up at each call, so one put in its place (a test's stand-in) is
// guarded as well.
function guarded(module) {
  const guard = (fn) => (...args) => {
    try {
      return fn.apply(module, args);
    } catch (error) {
      if (error instanceof CoreFailure) throw error;
      throw new CoreFailure(failureText(error), { cause: error });
    }
  };
  return new Proxy(module, {
    get(target, name) {
      const value = target[name];
      return typeof value === 'function' ? guard(value) : value;
    },
  });
}

// Under node (the page's module tests) the built module still carries the code inline.
export const core = guarded(await (typeof document === 'undefined' ? createTarvexCore() : loadCore()));
