// The slope layer of the editor: the shown slope (selected, or the openings session's),
// or the slope template's outline while its dialog is open.
import { findSkat, holeRings } from '../state/slopes.js';
import { paintTemplateOpening, paintTemplateSlope } from '../canvas/ghost.js';
import { paintSession } from './hole-session-draw.js';
import { slopeColor } from '../canvas/palette.js';
import { drawEdgeLabels, drawPolygonShape, drawRingNumber, hexToRgba } from '../canvas/shapes.js';
import { editor } from '../state/editor.js';

const holesOf = (skat) => (Array.isArray(skat.holes) ? skat.holes : []);

export function shownSlope() {
  if (editor.currentPoints.length > 0 && !editor.holeSession) return null;
  return findSkat(editor.drawingHoleFor ?? editor.selectedId);
}

export function paintSlope(ctx) {
  if (paintTemplateSlope(ctx)) return;
  const skat = shownSlope();
  if (skat) {
    const inSession = Boolean(editor.holeSession);
    const color = slopeColor(skat);
    drawPolygonShape(ctx, skat.points, {
      stroke: color,
      fill: hexToRgba(color, 0.22),
      lineWidth: 2.2,
      closed: true,
      holes: inSession ? [] : holeRings(skat),
    });
    drawEdgeLabels(ctx, skat.points, true, 'a');
    if (inSession) paintSession(ctx, skat);
    else for (const hole of holesOf(skat)) drawEdgeLabels(ctx, hole.points ?? [], true, hole.label);
    drawRingNumber(ctx, skat.points, `#${skat.id}`, 14, '#2b2620');
  }
  paintTemplateOpening(ctx);
}
