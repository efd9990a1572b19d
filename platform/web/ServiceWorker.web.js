// The page's files for offline play: one build's files in one cache named for that build. The first visit
// fills it; later starts come from it with no network. A new build is fetched into its own cache in the
// background and takes over once it is whole: a running game has all its files already and plays on with
// them, and the next start is the new build's.
// scripts/build-web writes this file into the site as sw.js with the build's id and files filled in.
const build = '@ROLLHOUSE_BUILD@';
const files = @ROLLHOUSE_FILES@;
const cacheName = 'rollhouse-' + build;
// The page under every address it is opened at: the folder itself and index.html with the game's flags.
const page = 'index.html';

self.addEventListener('install', event => {
  // A build's files are kept together or not at all. Those named for the build never change, so the copies
  // the page has just downloaded serve; the others are asked for afresh.
  const request = file => new Request(file, {cache: file.includes('?v=') ? 'default' : 'no-cache'});
  event.waitUntil(caches.open(cacheName).then(cache => cache.addAll(files.map(request))).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys().then(names => Promise.all(
    names.filter(name => name.startsWith('rollhouse-') && name !== cacheName).map(name => caches.delete(name)))));
});

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET')
    return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname))
    return;
  const name = url.pathname.substring(scope.pathname.length);
  const isPage = request.mode === 'navigate' && (name === '' || name === page);
  event.respondWith(caches.open(cacheName).then(cache =>
    (isPage ? cache.match(page) : cache.match(request)).then(kept => kept || fetch(request))));
});
