// Work split into tasks, so that no stretch of it holds the page for long. `nextTask()`
// resolves in a task of its own, after the tasks already waiting (input, a frame due), in
// the order asked; `laterTask()` likewise, but only once no `nextTask()` waits: work that
// can wait (a card's picture) gives way to the steps of work under way (an open). Posted
// messages rather than timers: timers are clamped when they nest, and tests hold them on
// the page's clock.
let channel = null;
const waiting = [];
const later = [];

function post(queue, resolve) {
  if (!channel) {
    channel = new MessageChannel();
    // One message for each waiting call: each runs the first of the steps, else the
    // first of the work that can wait.
    channel.port1.onmessage = () => (waiting.length > 0 ? waiting : later).shift()();
  }
  queue.push(resolve);
  channel.port2.postMessage(null);
}

export const nextTask = () => new Promise((resolve) => post(waiting, resolve));

export const laterTask = () => new Promise((resolve) => post(later, resolve));

// Resolves once the next frame is about to be painted: work after it waits for that frame.
export const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
