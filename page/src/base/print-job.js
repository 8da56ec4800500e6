// The print job: the sections go into the hidden print sheet and the page is printed; the
// print styles show only that sheet, each section on its own A4 page in its orientation.
import { byId } from './dom.js';

export function printPages(html) {
  byId('printSheet').innerHTML = html;
  window.print();
}
