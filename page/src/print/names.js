// Texts of the print window that depend on nothing but their inputs: page captions, picture
// file names and the question before files are replaced.
import { escapeHtmlMain as esc, safeFileName } from '../project/desktop.js';

// A page's caption among the sheets of the job: the sheet it takes, or the first and the last
// of several ("Лист 1–2 из 32").
export const pageCaption = (first, count, sheets = 1) =>
  `Лист ${sheets > 1 ? `${first}–${first + sheets - 1}` : first} из ${count}`;

export const pageTitle = (item) => (item.key === 'spec' ? 'Спецификация' : `Скат №${item.id}`);

// A long bill of materials gives one picture per printed sheet: "Спецификация.png", then
// "Спецификация (2).png" and on.
export function pictureNames(title, sheets = 1) {
  const base = safeFileName(title);
  return Array.from({ length: sheets }, (_, i) => (i === 0 ? `${base}.png` : `${base} (${i + 1}).png`));
}

const LISTED = 6;

export function replaceQuestion(names) {
  const one = names.length === 1;
  const shown = names.slice(0, LISTED).join(', ');
  const more = names.length > LISTED ? ` и ещё ${names.length - LISTED}` : '';
  return `<p>В выбранной папке уже есть ${one ? 'файл' : 'файлы'} с ${one ? 'таким именем' : 'такими именами'}: `
    + `${esc(shown + more)}.</p><p>Заменить?</p>`;
}
