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

const listed = (names) => {
  const more = names.length > LISTED ? ` и ещё ${names.length - LISTED}` : '';
  return esc(names.slice(0, LISTED).join(', ') + more);
};

// `names`: files found in the folder; `unsure`: files whose check failed, which may be there.
export function replaceQuestion(names, unsure = []) {
  const withNames = (list) => (list.length === 1 ? 'с таким именем' : 'с такими именами');
  const found = names.length === 0 ? ''
    : `<p>В выбранной папке уже есть ${names.length === 1 ? 'файл' : 'файлы'} ${withNames(names)}: ${listed(names)}.</p>`;
  const unchecked = unsure.length === 0 ? ''
    : `<p>Не удалось проверить, нет ли в выбранной папке ${unsure.length === 1 ? 'файла' : 'файлов'} ${withNames(unsure)}: ${listed(unsure)}.</p>`;
  return `${found}${unchecked}<p>Заменить?</p>`;
}
