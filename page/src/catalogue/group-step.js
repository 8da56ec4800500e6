// Step 1: the four material groups as tiles.
import { GROUPS } from './catalog.js';
import { GROUP_ICONS } from './icons.js';
import { wizard } from './state.js';
import { escapeAttr, escapeHtml } from './text.js';
import { onEach, showStep } from './view.js';

const INTRO = 'Каждая группа материала хранит свой каталог сохранённых листов — выберите группу, '
  + 'чтобы взять готовый материал или создать новый.';

const tile = ([key, group]) => `<button type="button" class="group-tile" data-group="${escapeAttr(key)}">`
  + `${GROUP_ICONS[key] ?? ''}<span class="label">${escapeHtml(group.label)}</span></button>`;

export function renderGroupStep(render) {
  showStep({
    title: 'Выберите материал',
    back: false,
    body: `<p class="step-desc">${INTRO}</p><div class="group-grid">${Object.entries(GROUPS).map(tile).join('')}</div>`,
    foot: '<span class="status"></span>',
  });
  onEach('.group-tile', 'click', (element) => {
    wizard.currentGroup = element.dataset.group;
    wizard.step = 'catalog';
    render();
  });
}
