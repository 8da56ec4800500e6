// Serves the built page folder on 127.0.0.1 at a free port, read-only, as the host serves
// its embedded pages: a path that names no file falls back to the main page.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';

const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };

async function answer(root, url) {
  const path = normalize(decodeURIComponent(new URL(url, 'http://x').pathname)).replace(/^([/\\])+/, '');
  const name = path === '' || path.startsWith('..') ? 'index.html' : path;
  try {
    return { name, body: await readFile(join(root, name)) };
  } catch {
    return { name: 'index.html', body: await readFile(join(root, 'index.html')) };
  }
}

export async function startServer(root) {
  const server = createServer(async (req, res) => {
    try {
      const { name, body } = await answer(root, req.url);
      res.writeHead(200, { 'content-type': TYPES[extname(name)] ?? 'application/octet-stream' });
      res.end(body);
    } catch (error) {
      res.writeHead(404).end(String(error));
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
