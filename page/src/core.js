// The one place that loads the WebAssembly core. Compilation is asynchronous: Chromium
// refuses to compile a large module synchronously on the main thread.
import createTarvexCore from '../../build/wasm/tarvex-core.mjs';

export const core = await createTarvexCore();
