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

// Under node (the page's module tests) the built module still carries the code inline.
export const core = await (typeof document === 'undefined' ? createTarvexCore() : loadCore());
