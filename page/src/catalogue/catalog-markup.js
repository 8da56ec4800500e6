// The markup of step 2: the intro, the cards of one maker's materials and the restore box.
import { core } from '../base/core.js';
import { groupHasFactory, groupLabel, makerHasFactory, MAKERS } from './catalog.js';
import { wizard } from './state.js';
import { escapeAttr, escapeHtml, fmt } from './text.js';

const SEPARATOR = ' \u00a0·\u00a0 ';

const specs = (m) => `Полн./полезн. ширина: ${fmt(m.fullWidth)} / ${fmt(m.usefulWidth)} м`
  + `${SEPARATOR}Lmin / Lmax ${fmt(m.lmin)} / ${fmt(m.lmax)} м`;

const makerHasCatalogue = (maker) =>
  Object.keys(MAKERS.find((m) => m.key === maker)?.table ?? {}).length > 0;

function intro(group, maker) {
  const label = escapeHtml(groupLabel(group));
  const whose = makerHasCatalogue(maker)
    ? `Материалы группы «${label}» производителя ${escapeHtml(core.makerLabel(maker))}: заводские и добавленные вами.`
    : `Материалы группы «${label}» других производителей — добавленные вами.`;
  return `<p class="step-desc">${whose} Выберите готовый или добавьте новый.</p>`;
}

// A real button, so Tab reaches it and Enter or Space opens the new material's card.
const addNewCard = (group) => '<button type="button" class="add-new-card" id="addNewCard"><span class="plus">+</span>'
  + `<span class="txt">Новый материал «${escapeHtml(groupLabel(group))}»</span></button>`;

function emptyLine(group, maker) {
  const text = makerHasFactory(maker, group)
    ? `Материалов ${escapeHtml(core.makerLabel(maker))} в этой группе нет — заводские можно вернуть кнопкой «Восстановить заводские материалы».`
    : 'Материалов других производителей в этой группе пока нет. Добавьте свой кнопкой «Новый материал».';
  return `<div class="empty-catalog">${text}</div>`;
}

const deleteQuestion = (m) => `<div class="mat-card confirm" data-id="${escapeAttr(m.id)}">`
  + `<span class="confirm-text">Удалить «${escapeHtml(m.name)}» из каталога?</span>`
  + '<div class="actions"><button type="button" class="del-yes">Да, удалить</button>'
  + '<button type="button" class="del-no">Отмена</button></div></div>';

function card(m) {
  if (m.id === wizard.confirmDeleteId) return deleteQuestion(m);
  const picked = m.id === wizard.pickedMaterialId;
  const badge = m.factoryId ? '<span class="fac-badge">заводской</span>' : '';
  return `<label class="mat-card${picked ? ' checked' : ''}" data-id="${escapeAttr(m.id)}">`
    + `<input type="radio" name="matPick" class="pick" value="${escapeAttr(m.id)}"${picked ? ' checked' : ''}>`
    + `<div class="info"><div class="name">${escapeHtml(m.name)}${badge}</div><div class="specs">${specs(m)}</div></div>`
    + '<div class="actions"><button type="button" class="edit">Изменить</button>'
    + '<button type="button" class="del">Удалить</button></div></label>';
}

function restoreQuestion(group, maker) {
  return '<div class="restore-box confirm"><span>Вернуть заводские материалы '
    + `${escapeHtml(core.makerLabel(maker))} в группе «${escapeHtml(groupLabel(group))}»? Удалённые появятся снова, `
    + 'изменённые вернутся к заводским значениям. Материалы другого производителя и ваши собственные не изменятся.</span>'
    + '<div class="buttons"><button type="button" id="restoreYes">Да, вернуть</button>'
    + '<button type="button" id="restoreNo">Отмена</button></div></div>';
}

const makerRadio = (m) => `<label><input type="radio" name="makerPick" value="${escapeAttr(m.key)}"`
  + `${m.key === wizard.currentMaker ? ' checked' : ''}> ${escapeHtml(m.label)}</label>`;

function restoreBox(group, maker) {
  if (!groupHasFactory(group)) return '';
  if (wizard.confirmRestore) return restoreQuestion(group, maker);
  const link = makerHasFactory(maker, group)
    ? '<button type="button" class="restore-link" id="restoreFactory">Восстановить заводские материалы</button>'
    : '';
  return '<div class="restore-box"><div class="maker-switch" role="radiogroup" aria-label="Каталог производителя">'
    + `<span class="mk-cap">Каталог производителя:</span>${MAKERS.map(makerRadio).join('')}</div>${link}</div>`;
}

export function catalogBody(group, maker, listed) {
  const cards = listed.length ? listed.map(card).join('') : emptyLine(group, maker);
  return intro(group, maker)
    + `<div class="catalog-list">${addNewCard(group)}${cards}</div>${restoreBox(group, maker)}`;
}
