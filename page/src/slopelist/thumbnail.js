// The small picture on a slope's card, kept until the slope's rings or colour change: the
// list is drawn again on every change of the project, and a slope of tens of thousands
// of vertices would otherwise cross into the core at each redraw. Pictures not kept are
// drawn with the list while they are small; the rest, once the work under way has ended
// and a frame has shown it, each in a task of its own: a project of hundreds of thousands
// of vertices shows its list and canvas first.
import { core } from '../base/core.js';
import { laterTask, nextFrame } from '../base/next-task.js';
import { rememberMany } from '../canvas/last-call.js';

// Both sets' slopes, at most 50 each, with room to spare.
const KEPT = 128;
// The vertices of the new pictures a list draws with itself.
const NOW_VERTICES = 20000;

const remembered = rememberMany((rings, color) => core.svgSlopeThumbnail(rings, color), KEPT);
const ringsOf = (skat) => ({ points: skat.points, holes: skat.holes ?? null });

const vertexCount = (skat) => (skat.holes ?? []).reduce((sum, hole) => sum + (hole.points?.length ?? 0), skat.points.length);

// The SVG markup of the slope's outline and openings in its colour: the core writes only
// numbers it formats and a colour that passes its check.
function drawPicture(box, skat, color) {
  box.innerHTML = remembered(ringsOf(skat), color);
}

async function drawLater(pictures) {
  await laterTask();
  await nextFrame();
  for (const picture of pictures) {
    await laterTask();
    // A list drawn again meanwhile has drawn or left its own pictures.
    if (picture.box.isConnected) drawPicture(picture.box, picture.skat, picture.color);
  }
}

// Fills the picture boxes of one drawing of the list, in its order: `fill` each card's,
// then `finish`.
export function pictureFiller() {
  let vertices = 0;
  const later = [];
  return {
    fill(box, skat, color) {
      const kept = remembered.kept(ringsOf(skat), color);
      if (kept !== undefined) {
        box.innerHTML = kept;
        return;
      }
      vertices += vertexCount(skat);
      if (vertices <= NOW_VERTICES) drawPicture(box, skat, color);
      else later.push({ box, skat, color });
    },
    finish() {
      if (later.length > 0) drawLater(later);
    },
  };
}
