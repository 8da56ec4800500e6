// The part of the editor's frame that the cursor does not change (the base layers, the
// shown slope, the working openings and the contour without its pointer marks) is kept
// in an offscreen canvas of the same size together with the text of everything it was
// drawn from. A frame whose text is unchanged copies it and draws only the pointer's
// marks over it: the same pixels as drawing it all again, at the cost of one copy. (A
// scene is never drawn again only in part: a clip changes the antialiasing of every path
// that crosses its edge, so the pixels would differ.)
const scene = { canvas: null, text: null };

// The drawing state the pointer's marks find after the scene, as if drawn right after it.
const STATE = [
  'fillStyle', 'strokeStyle', 'lineWidth', 'lineCap', 'lineJoin', 'miterLimit', 'lineDashOffset',
  'font', 'textAlign', 'textBaseline', 'direction', 'globalAlpha', 'globalCompositeOperation',
  'shadowBlur', 'shadowColor', 'shadowOffsetX', 'shadowOffsetY', 'imageSmoothingEnabled',
];

function copyState(from, to) {
  for (const name of STATE) to[name] = from[name];
  to.setLineDash(from.getLineDash());
  to.setTransform(from.getTransform());
}

function sceneContext(el) {
  if (!scene.canvas) scene.canvas = document.createElement('canvas');
  if (scene.canvas.width !== el.width || scene.canvas.height !== el.height) {
    scene.canvas.width = el.width;
    scene.canvas.height = el.height;
    scene.text = null;
  }
  return scene.canvas.getContext('2d');
}

// text: everything the scene is drawn from.
export function paintWithScene(ctx, text, paintScene, paintPointer) {
  const sctx = sceneContext(ctx.canvas);
  if (scene.text !== text) {
    paintScene(sctx);
    scene.text = text;
  }
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalCompositeOperation = 'copy';
  ctx.drawImage(scene.canvas, 0, 0);
  ctx.restore();
  copyState(sctx, ctx);
  paintPointer(ctx);
}

// Frames that are not kept (the layout screen, the template dialog) drop the scene.
export function forgetScene() {
  scene.text = null;
}
