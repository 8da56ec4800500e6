// The ticked pages counted in sheets of paper. A slope's page fills one sheet; the bill of
// materials takes as many as its laid-out height needs. Each caption names the sheets of its
// page among all the sheets of the job, and since the bill's caption is part of what is
// measured, the count is taken again with the new captions until it holds.
import { pageCaption } from './names.js';

// A caption is a dozen characters on the bill's one-line footer: a second round settles it.
const ROUNDS = 4;

function captioned(pages, sheets) {
  const total = sheets.reduce((sum, n) => sum + n, 0);
  let first = 1;
  const placed = pages.map((item, i) => {
    const caption = pageCaption(first, total, sheets[i]);
    first += sheets[i];
    return { item, caption, sheets: sheets[i] };
  });
  return { total, pages: placed };
}

// pages: the pages to print in list order; sheetsOf(item, caption): how many sheets the page
// takes when it carries that caption; guess(item): the count to try first. Gives the number of
// sheets and every page with its caption and its sheets.
export function sheetPlan(pages, sheetsOf, guess = () => 1) {
  let sheets = pages.map(guess);
  for (let round = 1; ; round += 1) {
    const plan = captioned(pages, sheets);
    const measured = plan.pages.map((page) => sheetsOf(page.item, page.caption));
    if (round === ROUNDS || measured.every((n, i) => n === sheets[i])) return plan;
    sheets = measured;
  }
}
