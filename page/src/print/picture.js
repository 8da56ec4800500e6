// One page as a PNG picture: the page on its paper, with the page's own styles (the embedded
// drawing font among them), inside an SVG foreign object drawn on a white canvas.
import { paperSize, prIsLand, prPaper } from './paper.js';
import { styleRules } from './style-rules.js';

let prCssCache = null;

// Every rule of the page except the print media and the named pages, read once.
function prCss() {
  if (prCssCache === null) {
    const rules = styleRules().rules.filter((rule) => !(rule instanceof CSSMediaRule || rule instanceof CSSPageRule));
    prCssCache = rules.map((rule) => rule.cssText).join('\n').replaceAll(']]>', ']] >');
  }
  return prCssCache;
}

function loadImage(src) {
  const image = new Image();
  image.src = src;
  return image.decode().then(() => image);
}

// A data: address, not a blob: one: Chromium taints a canvas drawn from a blob: SVG image
// that holds a foreign object, and the picture could not be read back.
export async function prPageToBlob(html, scale) {
  const { w, h } = paperSize(prIsLand(html));
  const holder = document.createElement('div');
  holder.innerHTML = prPaper(html);
  const markup = new XMLSerializer().serializeToString(holder.firstElementChild);
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w * scale}" height="${h * scale}">`
    + `<foreignObject x="0" y="0" width="${w}" height="${h}" transform="scale(${scale})">`
    + `<div xmlns="http://www.w3.org/1999/xhtml"><style><![CDATA[${prCss()}]]></style>${markup}</div>`
    + '</foreignObject></svg>';
  const image = await loadImage(`data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`);
  const canvas = document.createElement('canvas');
  canvas.width = Math.round(w * scale);
  canvas.height = Math.round(h * scale);
  const context = canvas.getContext('2d');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, canvas.width, canvas.height);
  context.drawImage(image, 0, 0);
  const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
  if (!blob) throw new Error('toBlob');
  return blob;
}
