// The wizard's dialog: each step fills its heading, body and foot.
export const byId = (id) => document.getElementById(id);

export function showStep({ title, back, body, foot }) {
  byId('stepTitle').textContent = title;
  byId('btnBack').disabled = !back;
  byId('modalBody').innerHTML = body;
  byId('modalFoot').innerHTML = foot;
}

// Binds a handler to every element of the body that matches the selector.
export function onEach(selector, type, handler) {
  for (const element of byId('modalBody').querySelectorAll(selector)) {
    element.addEventListener(type, (event) => handler(element, event));
  }
}

export function showFormStatus(message) {
  const status = byId('formStatus');
  status.textContent = message;
  status.className = 'status error';
}
