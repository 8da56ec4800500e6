// The bill of materials on sheets of A4 portrait paper. The page cuts it into sheets itself,
// each a section of its own, so the printed job, the preview and the pictures hold the same
// sheets and their number is known before printing. The bill is laid out at the printed
// sheet's width, on the preview's paper, against the content height of the named page of
// portrait sheets. A sheet ends only between whole blocks, rows of the slope table and rows of
// the length grid; a continued slope table repeats its header.
import { paperSize, prPaper, specSection } from './paper.js';
import { sheetRuns } from './sheet-cuts.js';
import { styleRules } from './style-rules.js';

// The printer's page may round its height down by a fraction of a pixel.
const SLACK = 2;

let sheetHeight = null;

function cssLength(probe, value) {
  const ruler = document.createElement('div');
  ruler.style.height = value;
  probe.append(ruler);
  const length = ruler.getBoundingClientRect().height;
  ruler.remove();
  return length;
}

// A4 less the top and bottom margins of the page rule `port`, in CSS pixels.
function sheetLimit(probe) {
  if (sheetHeight === null) {
    const { rules, unreadable } = styleRules();
    const rule = rules.find((r) => r instanceof CSSPageRule && r.selectorText === 'port');
    if (!rule) {
      const why = unreadable.length ? ` (не читаются стили ${unreadable.join(', ')})` : '';
      throw new Error(`в стилях страницы нет полей книжного листа${why}`);
    }
    const margins = cssLength(probe, rule.style.marginTop) + cssLength(probe, rule.style.marginBottom);
    sheetHeight = Math.floor(paperSize(false).h - margins) - SLACK;
  }
  return sheetHeight;
}

// The length grid's cells grouped by the row they stand in.
function gridRows(grid) {
  const rows = new Map();
  for (const cell of grid.children) rows.set(cell.offsetTop, [...(rows.get(cell.offsetTop) ?? []), cell]);
  return [...rows.values()];
}

// The blocks a sheet may end between, each marked with its index, with their places below the
// bill's top and what a sheet that begins with them carries above them: a continued slope table
// its header. A section caption goes with the block after it.
function markBlocks(spec) {
  const groups = [];
  let caption = [];
  const add = (elements, lead = 0) => {
    groups.push({ elements: [...caption, ...elements], lead });
    caption = [];
  };
  for (const block of spec.children) {
    if (block.matches('.sp-table')) {
      const header = block.tHead.getBoundingClientRect().height;
      [...block.tBodies[0].rows].forEach((row, i) => add([row], i === 0 ? 0 : header));
    } else if (block.matches('.sp-lens')) gridRows(block).forEach((row) => add(row));
    else if (block.matches('.sp-sec')) caption.push(block);
    else add([block]);
  }
  const top = spec.getBoundingClientRect().top;
  return groups.map(({ elements, lead }, index) => {
    const boxes = elements.map((element) => {
      element.dataset.block = index;
      return element.getBoundingClientRect();
    });
    const [first, last] = [Math.min(...boxes.map((box) => box.top)), Math.max(...boxes.map((box) => box.bottom))];
    return { top: first - top, bottom: last - top, lead };
  });
}

// Where a sheet from block `start` would end if the blocks kept their places below what the
// sheet carries above them: the first guess, checked by laying the sheet out. A sheet laid out
// on its own is hardly ever shorter, and a short guess only leaves a block to the next sheet.
function reach(blocks, start, limit) {
  const room = limit - blocks[start].lead;
  let end = start + 1;
  while (end < blocks.length && blocks[end].bottom - blocks[start].top <= room) end += 1;
  return end;
}

// The bill's blocks start..end-1 in the section, with the table and the grid they belong to.
function lay(section, template, start, end) {
  section.innerHTML = template;
  for (const block of section.querySelectorAll('[data-block]')) {
    const index = Number(block.dataset.block);
    if (index < start || index >= end) block.remove();
    else block.removeAttribute('data-block');
  }
  for (const table of section.querySelectorAll('.sp-table')) if (table.tBodies[0].rows.length === 0) table.remove();
  for (const grid of section.querySelectorAll('.sp-lens')) if (grid.children.length === 0) grid.remove();
  return { height: section.firstElementChild.getBoundingClientRect().height, markup: section.innerHTML };
}

function cut(inner, section, limit) {
  const spec = section.firstElementChild;
  if (spec.getBoundingClientRect().height <= limit) return [specSection(inner)];
  const blocks = markBlocks(spec);
  const template = spec.outerHTML;
  const laid = new Map();
  const sheet = (start, end) => {
    const key = `${start}-${end}`;
    if (!laid.has(key)) laid.set(key, lay(section, template, start, end));
    return laid.get(key);
  };
  const fits = (start, end) => sheet(start, end).height <= limit;
  const runs = sheetRuns(blocks.length, (start) => reach(blocks, start, limit), fits);
  return runs.map(([start, end]) => {
    const { height, markup } = sheet(start, end);
    // Only a block taller than a whole sheet (a head with names thousands of characters long)
    // overflows: it is cut at the sheet's foot, so that the sheets stay as counted.
    return specSection(markup, height > limit ? `height:${limit}px;overflow:hidden` : '');
  });
}

function measure(inner) {
  const probe = document.createElement('div');
  probe.style.cssText = 'position:fixed;left:-10000px;top:0;visibility:hidden';
  probe.innerHTML = prPaper(specSection(inner));
  document.body.append(probe);
  try {
    return cut(inner, probe.querySelector('section'), sheetLimit(probe));
  } finally {
    probe.remove();
  }
}

let last = { inner: null, sheets: [] };

// The bill's markup (`inner`) as the sections of the sheets it takes, one section when it fits
// on one. The last bill measured is kept: the count, the preview and the job ask for the same one.
export function specSheets(inner) {
  if (last.inner !== inner) last = { inner, sheets: measure(inner) };
  return last.sheets;
}
