// Serves the browser build on 127.0.0.1 for playing it locally and for the browser tests.
//   node tools/web/serve.mjs DIR [PORT]     (PORT 0 picks a free one; the address is printed)
// Only files inside DIR are served; .wasm goes out as application/wasm so the browser can
// compile it while it downloads. Packages (packages/NAME.HASH.data) never change under their
// name, so the browser may keep them for good; everything else is checked on every load.
// For the browser tests, `server.served` counts the requests for each path, and a function
// set as `server.refuse` turns away the paths it answers true for.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
};

export function serve(dir, port = 0) {
  const root = resolve(dir);
  const served = new Map();
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      served.set(path, (served.get(path) || 0) + 1);
      if (server.refuse && server.refuse(path)) {
        response.writeHead(503, { 'Content-Type': 'text/plain' });
        response.end('refused\n');
        return;
      }
      const file = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (file !== root && !file.startsWith(root + sep)) throw new Error('outside');
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const body = await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Content-Length': body.length,
        'Cache-Control': path.startsWith('/packages/') ? 'public, max-age=31536000, immutable' : 'no-cache',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found\n');
    }
  });
  server.served = served;
  return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const dir = process.argv[2] || 'build-web';
  const server = await serve(dir, Number(process.argv[3] || 8080));
  console.log(`Hollowmere: http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
