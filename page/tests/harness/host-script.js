// Injected before the page's first script: the stand-in for the host's global object.
// Commands, dialogs and window calls go to the test through the binding `__hostCall`;
// the test reaches back through `__hostTest` (events, close requests).
(() => {
  const call = (...args) => window.__hostCall(...args);
  const listeners = new Map();
  const closeListeners = [];
  const currentWindow = {
    setTitle: (title) => call('setTitle', title),
    onCloseRequested: async (listener) => {
      closeListeners.push(listener);
      return () => closeListeners.splice(closeListeners.indexOf(listener), 1);
    },
    destroy: () => call('destroy'),
  };
  window.tarvexHost = {
    core: {
      invoke: async (command, args) => {
        const answer = await call('invoke', command, args ?? {});
        if (answer.ok) return answer.value;
        throw answer.error;
      },
    },
    event: {
      listen: async (name, handler) => {
        if (!listeners.has(name)) listeners.set(name, []);
        listeners.get(name).push(handler);
        return () => listeners.get(name).splice(listeners.get(name).indexOf(handler), 1);
      },
    },
    dialog: {
      open: (options) => call('dialog', 'open', options ?? {}),
      save: (options) => call('dialog', 'save', options ?? {}),
    },
    window: { getCurrentWindow: () => currentWindow },
  };
  window.__hostTest = {
    emit(name, payload) {
      for (const handler of [...(listeners.get(name) ?? [])]) handler({ event: name, payload });
      return (listeners.get(name) ?? []).length;
    },
    async requestClose() {
      let vetoed = false;
      const event = { preventDefault: () => { vetoed = true; } };
      for (const listener of [...closeListeners]) await listener(event);
      if (!vetoed) await call('destroy');
      return vetoed;
    },
  };
})();
