// The core's tables that are the same on every start. The page's build asks the core for
// them under node and puts the answer in the bundle in place of this module
// (page/build.mjs), so the start does not call the core for them; unbuilt, as the page's
// module tests import it, they are asked of the core here.
import { core } from './core.js';
import { readCoreTables } from './core-tables-read.js';

export const coreTables = readCoreTables(core);
