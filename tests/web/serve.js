// The page's folder served over http on 127.0.0.1, as a school's static server would
// serve it: what a service worker, an install check or an audit needs and file: lacks.
// `offline` makes every request fail as if the network were gone, so that only what a
// service worker kept can answer. `pretty` sends /index.html on to / as some static hosts do;
// `gzip` compresses text for a browser that accepts it, as docs/hosting.md's servers are set up.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { PAGE } = require('./page');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};
// What a server compresses: text and WebAssembly; the faces and icons are compressed already.
const COMPRESSIBLE = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.svg', '.txt']);

async function serve(folder = path.dirname(PAGE), { pretty = false, gzip = false } = {}) {
  const root = path.resolve(folder);
  const requests = [];
  let offline = false;
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://127.0.0.1');
    requests.push(url.pathname);
    if (offline) {
      req.socket.destroy();
      return;
    }
    if (pretty && url.pathname === '/index.html') {
      res.writeHead(301, { Location: '/' + url.search });
      res.end();
      return;
    }
    const name = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    const file = name.endsWith(path.sep) ? path.join(name, 'index.html') : name;
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
      return;
    }
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
    if (gzip && COMPRESSIBLE.has(path.extname(file)) && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      res.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
      fs.createReadStream(file).pipe(zlib.createGzip()).pipe(res);
      return;
    }
    res.writeHead(200, headers);
    fs.createReadStream(file).pipe(res);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = 'http://127.0.0.1:' + server.address().port;
  return {
    origin,
    url: (fragment = '') => origin + '/index.html' + (fragment ? '#' + fragment : ''),
    requests,
    setOffline: (value) => { offline = value; },
    close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

module.exports = { serve };
