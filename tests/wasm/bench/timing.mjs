import { performance } from 'node:perf_hooks';

// Microseconds per call: runs for about half a second after a warm-up and gives the
// median of five rounds.
export function timePerCall(run) {
  for (let i = 0; i < 200; i += 1) run();
  const rounds = [];
  for (let round = 0; round < 5; round += 1) {
    let calls = 0;
    const start = performance.now();
    while (performance.now() - start < 100) {
      run();
      calls += 1;
    }
    rounds.push(((performance.now() - start) * 1000) / calls);
  }
  return rounds.sort((a, b) => a - b)[2];
}

// Milliseconds per call: the median of three after one warm-up call, for calls that take
// long enough to time one by one.
export function millisPerCall(run) {
  run();
  const times = [];
  for (let round = 0; round < 3; round += 1) {
    const start = performance.now();
    run();
    times.push(performance.now() - start);
  }
  return times.sort((a, b) => a - b)[1];
}
