import { core } from './core.js';

window.__tarvexStarted = Boolean(core);
