// The dialog's ghost on the editor's canvas: the slope template's outline in place of the
// shown slope, or the opening template's outline over its slope.
import { drawEdgeLabels, drawPolygonShape } from './shapes.js';
import { worldToScreen } from './view.js';
import { tplCur, tplDialogOpen, tplGhost, tplGhostBad, tplGhostHi, tplHoleMode } from '../state/templates.js';

const TPL_HI = '#1a73e8';

function highlightSide(ctx, pts) {
  if (tplGhostHi < 0 || tplGhostHi >= pts.length) return;
  const a = worldToScreen(pts[tplGhostHi]);
  const b = worldToScreen(pts[(tplGhostHi + 1) % pts.length]);
  ctx.save();
  ctx.strokeStyle = TPL_HI;
  ctx.lineWidth = 4.5;
  ctx.lineCap = 'round';
  ctx.beginPath();
  ctx.moveTo(a.x, a.y);
  ctx.lineTo(b.x, b.y);
  ctx.stroke();
  ctx.restore();
}

// True while a slope dialog is open: its outline, if any, replaces the shown slope.
export function paintTemplateSlope(ctx) {
  if (!tplDialogOpen || tplHoleMode) return false;
  if (!tplGhost) return true;
  drawPolygonShape(ctx, tplGhost, { stroke: '#b8791a', fill: 'rgba(214,162,76,0.16)', lineWidth: 2.2, closed: true, dash: [9, 5] });
  highlightSide(ctx, tplGhost);
  drawEdgeLabels(ctx, tplGhost, true, 'a');
  return true;
}

export function paintTemplateOpening(ctx) {
  if (!tplDialogOpen || !tplHoleMode || !tplGhost) return;
  drawPolygonShape(ctx, tplGhost, {
    stroke: tplGhostBad ? '#c0392b' : TPL_HI,
    fill: tplGhostBad ? 'rgba(192,57,43,0.12)' : 'rgba(255,255,255,0.75)',
    lineWidth: 2.2,
    closed: true,
    dash: [8, 5],
  });
  highlightSide(ctx, tplGhost);
  drawEdgeLabels(ctx, tplGhost, true, tplCur?.letter ?? 'b');
}
