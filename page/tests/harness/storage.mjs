// A page whose local storage refuses every write under one key, as a full storage does.
export const refuseStorageWrites = (page, key) => page.addInitScript((refused) => {
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function refuse(k, value) {
    if (k === refused) throw new DOMException('full', 'QuotaExceededError');
    return setItem.call(this, k, value);
  };
}, key);
