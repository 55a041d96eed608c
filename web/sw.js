// The page's service worker: it keeps every file of one build, so that the page, once
// opened over http(s), opens again and makes puzzles with no network. The build writes
// the version (a hash of the files) and the list; web/ServiceWorker.cmake says how.
'use strict';

const VERSION = '@NAZORIO_PAGE_VERSION@';
const FILES = [
  @NAZORIO_PAGE_FILES@
];
// Caches are shared by the whole origin: a school may host two copies in two folders,
// each with its own worker, and each keeps to the names of its own scope.
const PREFIX = 'nazorio ' + self.registration.scope + ' ';
const CACHE = PREFIX + VERSION;

// All of one build or nothing: addAll keeps no file unless every one came, and asks the
// server past the HTTP cache, which may still hold an older build's copy. A host that
// sends index.html on to the folder leaves a redirected response, which a browser refuses
// for a navigation: the page is kept as a response of its own.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'no-cache' })))
      .then(() => cache.match('index.html'))
      .then((page) => page && page.redirected && cache.put('index.html',
        new Response(page.body, { status: page.status, statusText: page.statusText, headers: page.headers }))))
    .catch((error) => caches.delete(CACHE).then(() => { throw error; }))
    .then(() => addRoutes(event)));
});

// Where the browser knows routes (Chromium), it answers this build's files from its cache
// itself, without starting the worker, which a repeat visit otherwise waits for; a file the
// cache lacks goes to the network, as the fetch handler below would send it. Refused
// routes cost nothing: the handler answers the same.
function addRoutes(event) {
  if (typeof event.addRoutes !== 'function' || typeof URLPattern !== 'function') return null;
  try {
    const file = (f) => new URLPattern({
      pathname: f.replace(/[\\:*?+(){}]/g, '\\$&'), search: '', baseURL: self.registration.scope,
    });
    const routes = FILES.map((f) => ({ condition: { urlPattern: file(f), requestMethod: 'GET' }, source: { cacheName: CACHE } }));
    return event.addRoutes(routes).catch(() => null);
  } catch (error) {
    return null;
  }
}

// This worker waits until no page of the older build is open, so an open page never
// mixes the two; once it takes over, the older build's files go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(PREFIX) && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache, anything else from the network. The folder itself
// is the page, and a query names no other file.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  const scope = self.registration.scope;
  if (request.method !== 'GET' || !request.url.startsWith(scope)) return;
  const path = request.url.split(/[?#]/)[0];
  const key = request.mode === 'navigate' && path === scope ? scope + 'index.html' : request;
  event.respondWith(caches.match(key, { cacheName: CACHE, ignoreSearch: true }).then((kept) => kept || fetch(request)));
});
