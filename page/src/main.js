import { core } from './core.js';

document.getElementById('core-answer').textContent =
  `Ядро: roundUpTo(1.21, 0.05) = ${core.roundUpTo(1.21, 0.05)}`;
