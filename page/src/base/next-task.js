// Work split into tasks, so that no stretch of it holds the page for long: `nextTask()`
// resolves in a task of its own, after the tasks already waiting (input, a frame due),
// in the order asked. A posted message rather than a timer: timers are clamped when they
// nest, and tests hold them on the page's clock.
let channel = null;
const waiting = [];

export function nextTask() {
  if (!channel) {
    channel = new MessageChannel();
    channel.port1.onmessage = () => waiting.shift()();
  }
  return new Promise((resolve) => {
    waiting.push(resolve);
    channel.port2.postMessage(null);
  });
}
