// "Сохранить картинками": every ticked page as a PNG file in a folder. Everything the save
// writes is fixed at the click (pages, names, markup, the bill's sheets), so
// closing the window, deleting a slope or opening another project meanwhile changes none
// of it; one save runs at a time.
import { desktop, desktopWriteBlob, joinPath } from '../project/desktop.js';
import { askConfirm } from '../base/confirm.js';
import { isOpen } from '../base/dom.js';
import { showIoStatus } from '../base/status.js';
import { pictureNames, replaceQuestion } from './names.js';
import { prPageSections } from './pages.js';
import { prPageToBlob } from './picture.js';

const PICTURE_SCALE = 2.5;
// Where a save is: choosing the folder, asking about files already there, writing.
let phase = null;

export const picturesSaving = () => phase === 'writing';

// A question replaced by another one is dropped unanswered, so an open question counts only
// while it is still on screen.
const busy = () => phase === 'choosing' || phase === 'writing' || (phase === 'asking' && isOpen('confirmBackdrop'));

// One entry per file, a file per sheet of paper: its name and the sheet's markup.
function pictureJobs(pages) {
  return pages.flatMap(({ item, caption }) => {
    const sections = prPageSections(item, caption);
    const names = pictureNames(item.title, sections.length);
    return sections.map((html, k) => ({ name: names[k], html }));
  });
}

async function chooseFolder() {
  try {
    const chosen = await desktop().dialog.open({ directory: true, multiple: false, title: 'Папка для картинок' });
    return (Array.isArray(chosen) ? chosen[0] : chosen) || null;
  } catch {
    return null;
  }
}

// Whether a file is there: 'yes', 'no', or 'unsure' when the query failed, which the question
// then asks about as well.
const presence = (path) => desktop().core.invoke('file_exists', { path })
  .then((found) => (found === true ? 'yes' : 'no'), () => 'unsure');

// A failure shows in the window and on the main status line, which stays in sight when the
// window has been closed meanwhile.
function reportFailure(error, status) {
  const failed = `Не удалось сохранить картинки: ${error && error.message ? error.message : error}`;
  status.show(failed, true);
  showIoStatus(failed, true);
}

async function writeAll(jobs, folder, status) {
  try {
    for (const [i, job] of jobs.entries()) {
      status.show(`Готовлю картинки: ${i + 1} из ${jobs.length}…`);
      const blob = await prPageToBlob(job.html, PICTURE_SCALE);
      await desktopWriteBlob(joinPath(folder, job.name), blob);
    }
    const done = `Сохранено картинок: ${jobs.length} — ${folder}`;
    status.show(done);
    showIoStatus(done);
  } catch (error) {
    reportFailure(error, status);
  }
}

// pages: the pages to print in list order, each {item, caption}; status: {show(text, isError),
// plain()}, the window's status line (plain() drops the error style and keeps the text);
// changed(): the window redraws its keys when the save starts and ends.
export async function savePictures(pages, status, changed) {
  if (busy() || pages.length === 0) return;
  status.plain();
  phase = 'choosing';
  const finish = () => {
    phase = null;
    changed();
  };
  const run = (jobs, folder) => {
    phase = 'writing';
    changed();
    return writeAll(jobs, folder, status).finally(finish);
  };
  try {
    const jobs = pictureJobs(pages);
    const folder = await chooseFolder();
    if (!folder) return finish();
    const found = await Promise.all(jobs.map((job) => presence(joinPath(folder, job.name))));
    const named = (answer) => jobs.filter((_, i) => found[i] === answer).map((job) => job.name);
    const [existing, unsure] = [named('yes'), named('unsure')];
    if (existing.length === 0 && unsure.length === 0) return run(jobs, folder);
    phase = 'asking';
    askConfirm(replaceQuestion(existing, unsure), () => run(jobs, folder), {
      title: 'Файлы уже есть',
      yes: 'Заменить',
      onNo: () => {
        status.show('Сохранение отменено.');
        finish();
      },
    });
  } catch (error) {
    reportFailure(error, status);
    finish();
  }
}
