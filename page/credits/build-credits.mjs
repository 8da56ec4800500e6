// Generates the credits page from the components the program ships (components.json)
// and the full texts of their licences, kept in the repository.
import { readFile } from 'node:fs/promises';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));

const escapeHtml = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

const STYLE = `body{margin:0;padding:20px 24px;font:14px/1.5 'Segoe UI',system-ui,sans-serif;color:#2b2620;background:#fff}
h1{font-size:20px;color:#22324a;margin:0 0 8px}h2{font-size:16px;color:#22324a;margin:24px 0 8px}
h3{font-size:15px;margin:20px 0 6px}ul{padding-left:20px}a{color:#7a5410}.muted{color:#5f574b}
pre{white-space:pre-wrap;background:#f6f2e9;border:1px solid #e4ddc9;border-radius:6px;padding:10px 12px;font-size:12px}`;

// One section per distinct licence text: a notice of its own makes an MIT text distinct.
function licenceSections(components, texts) {
  const sections = new Map();
  for (const c of components) {
    const body = c.licence === 'MIT' ? `${c.notice}\n\n${texts[c.licence]}` : texts[c.licence];
    const key = `${c.licence}\n${body}`;
    if (!sections.has(key)) sections.set(key, { id: c.licence, body, users: [] });
    sections.get(key).users.push(c);
  }
  return [...sections.values()].sort((a, b) => a.id.localeCompare(b.id));
}

function anchors(sections) {
  const seen = new Map();
  return sections.map((s) => {
    const n = (seen.get(s.id) ?? 0) + 1;
    seen.set(s.id, n);
    return { ...s, anchor: n === 1 ? s.id : `${s.id}-${n}` };
  });
}

const componentName = (c) => (c.version ? `${c.name} ${c.version}` : c.name);

function overview(sections, licences) {
  const counts = new Map();
  for (const s of sections) counts.set(s.id, (counts.get(s.id) ?? 0) + s.users.length);
  return [...counts].sort((a, b) => b[1] - a[1])
    .map(([id, n]) => `<li><a href="#${id}">${escapeHtml(licences[id].title)}</a> — ${n}</li>`).join('');
}

// Ends a generated sentence with one full stop: notices often bring their own.
const sentence = (text) => (/[.!?…]$/.test(text) ? text : `${text}.`);

const fontItem = (f, licences) => `<li><b>${escapeHtml(f.name)}</b>. ${escapeHtml(sentence(f.notice))} `
  + `Лицензия: ${escapeHtml(licences[f.licence].title)}. Встроена изменённая (сокращённая) версия под именем ${f.embeddedAs}.</li>`;

const section = (s, licences) => `<h3 id="${s.anchor}">${escapeHtml(licences[s.id].title)}</h3>`
  + `<p class="muted">Используется в: ${s.users.map((c) => escapeHtml(componentName(c))).join(', ')}</p>`
  + `<pre>${escapeHtml(s.body)}</pre>`;

export async function buildCredits() {
  const manifest = JSON.parse(await readFile(join(here, 'components.json'), 'utf8'));
  const { licences } = manifest;
  const texts = Object.fromEntries(await Promise.all(Object.entries(licences)
    .map(async ([id, l]) => [id, (await readFile(join(here, l.file), 'utf8')).trimEnd()])));
  // The LGPL is a set of additions to the GPL, so the GPL's text ships with it.
  const gplCompanion = manifest.platform.map((c) => ({ ...c, licence: 'GPL-3.0-only' }));
  const all = [...manifest.fonts, ...manifest.platform, ...gplCompanion, ...manifest.libraries];
  const sections = anchors(licenceSections(all, texts));
  return `<!doctype html>
<html lang="ru"><head><meta charset="utf-8"><title>Сторонние компоненты Tarvex</title><style>${STYLE}</style></head>
<body>
<h1>Сторонние компоненты</h1>
<p class="muted">Tarvex (правообладатель — ${escapeHtml(manifest.holder)}) использует перечисленные ниже компоненты по их открытым лицензиям; тексты лицензий приведены полностью, как того требуют эти лицензии. Исходный код самой программы закрыт.</p>
<h2>Шрифты</h2>
<ul>${manifest.fonts.map((f) => fontItem(f, licences)).join('')}</ul>
<h2>Платформа</h2>
<ul>${manifest.platform.map((c) => `<li><b>${escapeHtml(componentName(c))}</b> — ${escapeHtml(licences[c.licence].title)}; библиотеки подключаются динамически и могут быть заменены пользователем.</li>`).join('')}</ul>
<h2>Компоненты программы — обзор лицензий</h2>
<ul>${overview(sections, licences)}</ul>
${sections.map((s) => section(s, licences)).join('\n')}
</body></html>
`;
}
