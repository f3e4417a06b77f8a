// A static file server on 127.0.0.1 for the web tests, as any static host
// serves the site: no isolation headers, wasm with its own type.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const Types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.txt': 'text/plain', '.ttf': 'font/ttf', '.svg': 'image/svg+xml',
};

// Serves `root`; `overrides` maps a URL path to bytes (or null: 404) served in
// the file's place, `delays` a URL path to the milliseconds its answer waits.
function serve(root, overrides = new Map(), delays = new Map()) {
  const server = http.createServer((request, response) => {
    const urlPath = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const send = (status, bytes, type) => {
      setTimeout(() => {
        response.writeHead(status, {'Content-Type': type || 'application/octet-stream', 'Cache-Control': 'no-store'});
        response.end(bytes);
      }, delays.get(urlPath) || 0);
    };
    if (overrides.has(urlPath)) {
      const bytes = overrides.get(urlPath);
      return bytes === null ? send(404, 'not found', 'text/plain') : send(200, bytes, Types[path.extname(urlPath)]);
    }
    const file = path.join(root, path.normalize(urlPath === '/' ? '/index.html' : urlPath));
    if (!file.startsWith(root)) return send(403, 'forbidden', 'text/plain');
    fs.readFile(file, (error, bytes) => {
      if (error) return send(404, 'not found', 'text/plain');
      send(200, bytes, Types[path.extname(file)]);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

module.exports = {serve};
