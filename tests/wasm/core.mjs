// The built wasm core, loaded once per test file.
import createTarvexCore from '../../build/wasm/tarvex-core.mjs';

export const core = await createTarvexCore();
