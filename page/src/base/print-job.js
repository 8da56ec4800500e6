// The print job: the sections go into the hidden print sheet and the page is printed; the
// print styles show only that sheet, each section on its own A4 page in its orientation.
// The host runs the job after its print dialog and tells how it ended; the end shows on the
// main status line and on that of the window the job was started from.
import { byId } from './dom.js';
import { showIoStatus } from './status.js';

let showInWindow = () => {};

// `show(text, isError)`: the status line of the window that prints.
export function printPages(html, show) {
  byId('printSheet').innerHTML = html;
  showInWindow = show;
  window.print();
}

const named = (printer) => typeof printer === 'string' && printer !== '';

// What the host tells of a job's end: {file} written as a PDF file, {printer} taken by the
// print system, {error} the reason it failed, with {printer} when that printer did not take it.
export function printEndText(end) {
  if (typeof end?.error === 'string') {
    const where = named(end.printer) ? ` на принтере «${end.printer}»` : '';
    return { text: `Не удалось напечатать${where}: ${end.error}`, isError: true };
  }
  if (typeof end?.file === 'string') return { text: `PDF сохранён: ${end.file}`, isError: false };
  const printer = named(end?.printer) ? `: ${end.printer}` : '.';
  return { text: `Задание печати отправлено на принтер${printer}`, isError: false };
}

export function printJobEnded(end) {
  const { text, isError } = printEndText(end);
  showInWindow(text, isError);
  showIoStatus(text, isError);
}
