// The host's global script object, window.tarvexHost, present before the page's first
// script. Calls made before the channel to the host is open wait for it.
(() => {
  const CLOSE_REQUESTED = 'window-close-requested';
  const bridge = new Promise((resolve) => {
    new QWebChannel(qt.webChannelTransport, (channel) => resolve(channel.objects.tarvexBridge));
  });
  const call = (method, ...args) =>
    bridge.then((host) => new Promise((resolve) => host[method](...args, resolve)));

  const handlers = new Map();
  const claims = new Map();
  // Whether the event sent under `delivery` may reach the listeners: a launch that handed its
  // project over opens it itself once it stops waiting, so the page opens it only when that
  // launch, asked now, still waits and leaves it here.
  const claim = (host, delivery) => new Promise((resolve) => {
    claims.set(delivery, resolve);
    host.claimDelivery(delivery);
  });
  bridge.then((host) => {
    host.claimAnswered.connect((delivery, granted) => {
      const settle = claims.get(delivery);
      claims.delete(delivery);
      settle?.(granted);
    });
    host.hostEvent.connect(async (event, json, delivery) => {
      const payload = JSON.parse(json);
      const listeners = [...(handlers.get(event) ?? [])];
      if (listeners.length === 0) return;
      if (delivery && !(await claim(host, delivery))) return;
      for (const handler of listeners) handler({ event, payload });
    });
    // Listeners of an earlier document of this window are gone.
    host.startDocument();
  });

  // Resolves with the function that stops listening; rejects with the host's reason when the
  // event can never come.
  const listen = (event, handler) => {
    if (!handlers.has(event)) handlers.set(event, new Set());
    const entry = (message) => handler(message);
    handlers.get(event).add(entry);
    return call('listen', event).then((reply) => {
      if (reply?.error === undefined) {
        return () => {
          if (handlers.get(event)?.delete(entry)) call('unlisten', event);
        };
      }
      handlers.get(event).delete(entry);
      throw reply.error;
    });
  };

  // The host answers read_text_file with a one-time address on the page's own scheme
  // (file_tickets.hpp) that gives the checked file's bytes: the web engine hands them over
  // far faster than the text as JSON over the channel. XMLHttpRequest, since the scheme
  // serves no fetch() in Qt 6.4. The byte-order mark stays, as the file holds it.
  const readText = (address) => new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    const failed = () => reject('the file\'s text did not reach the page');
    request.open('GET', address);
    request.responseType = 'arraybuffer';
    request.onload = () => {
      if (request.status !== 200 || !(request.response instanceof ArrayBuffer)) return failed();
      try {
        resolve(new TextDecoder('utf-8', { fatal: true, ignoreBOM: true }).decode(request.response));
      } catch {
        reject('stream did not contain valid UTF-8');
      }
    };
    request.onerror = failed;
    request.onabort = failed;
    request.send();
  });

  const invoke = (name, args = {}) => {
    const answer = call('invoke', String(name), args ?? {}).then((reply) =>
      'error' in reply ? Promise.reject(reply.error) : reply.value);
    return String(name) === 'read_text_file' ? answer.then(readText) : answer;
  };

  const mainWindow = Object.freeze({
    label: 'main',
    setTitle: (title) => call('setTitle', String(title)),
    destroy: () => call('destroy'),
    onCloseRequested: (listener) =>
      listen(CLOSE_REQUESTED, async () => {
        let vetoed = false;
        try {
          await listener({ preventDefault: () => { vetoed = true; } });
        } finally {
          // A failing listener must not leave a window that can never close.
          if (!vetoed) await call('destroy');
        }
      }),
  });

  Object.defineProperty(window, 'tarvexHost', {
    value: Object.freeze({
      core: Object.freeze({ invoke }),
      event: Object.freeze({ listen }),
      dialog: Object.freeze({
        open: (options = {}) => call('openDialog', options ?? {}).then((reply) => reply.value),
        save: (options = {}) => call('saveDialog', options ?? {}).then((reply) => reply.value),
      }),
      window: Object.freeze({ getCurrentWindow: () => mainWindow }),
    }),
  });
})();
