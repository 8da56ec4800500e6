// The page's only way to the host: its global object for commands, dialogs, events and the
// window, plus the path and name helpers that go with them. Paths use "/" (the host's
// platform separator); names coming from elsewhere may still carry "\".

export const desktop = () => window.tarvexHost;

export function baseName(path) {
  if (path === undefined || path === null) return '';
  const text = String(path);
  return text.slice(Math.max(text.lastIndexOf('/'), text.lastIndexOf('\\')) + 1);
}

export const joinPath = (folder, name) => `${String(folder).replace(/[/\\]+$/, '')}/${name}`;

export function withExt(path, ext) {
  return path.toLowerCase().endsWith(ext.toLowerCase()) ? path : path + ext;
}

// The nine characters that file names may not hold on any desktop the program runs on.
export function safeFileName(name) {
  return String(name ?? '').replace(/[\\/:*?"<>|]+/g, '-').trim() || 'Проект';
}

const HTML_ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

export const escapeHtmlMain = (value) => String(value).replace(/[&<>"']/g, (c) => HTML_ESCAPES[c]);

export async function desktopSaveDialog(defaultPath, filterName, ext) {
  const chosen = await desktop().dialog.save({
    defaultPath,
    filters: [{ name: filterName, extensions: [ext.replace(/^\./, '')] }],
  });
  return chosen ? withExt(chosen, ext) : null;
}

export function blobToBase64(bytes) {
  const view = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  const chunks = [];
  // String.fromCharCode takes its arguments on the stack, so large files go in slices.
  for (let at = 0; at < view.length; at += 0x8000) {
    chunks.push(String.fromCharCode.apply(null, view.subarray(at, at + 0x8000)));
  }
  return btoa(chunks.join(''));
}

const invoke = (command, args) => desktop().core.invoke(command, args);

export async function desktopWriteText(path, contents) {
  await invoke('write_text_file', { path, contents });
}

export async function desktopWriteBlob(path, bytes) {
  const data = bytes instanceof Blob ? new Uint8Array(await bytes.arrayBuffer()) : bytes;
  await invoke('write_base64_file', { path, data: blobToBase64(data) });
}
