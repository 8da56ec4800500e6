// Picking sheets on the layout screen: a click toggles the sheet under it, a drag draws a
// rubber band that adds every sheet it touches, a click beside the sheets and Esc clear.
// The canvas handlers hand their events here on the layout screen.
import { core } from '../base/core.js';
import { draw, viewRecord } from '../canvas/view.js';
import { layout } from '../state/layout.js';
import { panel } from '../state/panel.js';
import { updateSheetPanel } from './panel.js';

// Beyond this distance from the press point a press is a drag for good.
const DRAG_PX = 4;

export const picking = {
  marquee: null, // {x0, y0, x1, y1} in canvas pixels while the left button is down
  sheetDragMoved: false,
};

let pressPoint = null;

export function dropBand() {
  picking.marquee = null;
  pressPoint = null;
}

// A left press; in the whole-layout tab a press picks nothing. True when a band opened.
export function startBand(sx, sy) {
  if (panel.panelMode !== 'sel') return false;
  pressPoint = { x: sx, y: sy };
  picking.sheetDragMoved = false;
  picking.marquee = { x0: sx, y0: sy, x1: sx, y1: sy };
  return true;
}

export function moveBand(sx, sy) {
  const band = picking.marquee;
  if (!band) return false;
  band.x1 = sx;
  band.y1 = sy;
  if (Math.hypot(sx - pressPoint.x, sy - pressPoint.y) > DRAG_PX) picking.sheetDragMoved = true;
  draw();
  return true;
}

function toggle(id) {
  if (layout.selectedSheets.has(id)) layout.selectedSheets.delete(id);
  else layout.selectedSheets.add(id);
}

function takeBand(band) {
  if (picking.sheetDragMoved) {
    for (const id of core.sheetsInMarquee(layout.layoutSheets, viewRecord(), band)) layout.selectedSheets.add(id);
    return;
  }
  const id = core.sheetAtScreen(layout.layoutSheets, viewRecord(), band.x1, band.y1);
  if (id === null || id === undefined) layout.selectedSheets.clear();
  else toggle(id);
}

// A release: a left one takes the band as last drawn, any other only drops it.
export function endBand(button) {
  const band = picking.marquee;
  dropBand();
  if (!band) return;
  if (button === 0) takeBand(band);
  updateSheetPanel();
  draw();
}

// Esc on the layout screen, in either tab.
export function clearPick() {
  layout.selectedSheets.clear();
  dropBand();
  updateSheetPanel();
  draw();
}

// A left release off the canvas ends the band too, so none is left following the pointer.
export function installBandRelease() {
  window.addEventListener('mouseup', (event) => {
    if (event.button === 0 && picking.marquee) endBand(0);
  });
}
