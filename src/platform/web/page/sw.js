// Keeps the build for offline play: everything the page needs is cached when the worker
// installs, fetched past the browser's HTTP cache so that it is this build's and no older one's,
// and served from the cache first. The cache is named after every file it keeps, so a new build
// installs beside the old one and waits until a page asks it to take over ("take"); the old
// cache goes once it has.
"use strict";

const CACHE = "beltscan-@BUILD_VERSION@";
const FILES = [
  "./",
  "index.html",
  "boot.js",
  "beltscan.js",
  "beltscan.wasm",
  "beltscan.data",
  "manifest.webmanifest",
  "icon-192.png",
  "icon-512.png",
  "icon-maskable-512.png",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "reload" }))))
      // The first build a page gets takes over at once; a later one waits for the game.
      .then(() => (self.registration.active ? undefined : self.skipWaiting())));
});

self.addEventListener("message", (event) => {
  if (event.data === "take") {
    self.skipWaiting();
  }
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith("beltscan-") && name !== CACHE)
          .map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // The page's options live in its query ("?autoplay&seed=7"): the same cached page serves all.
  // Only this build's cache: opening it would make it anew, empty, once a newer build has
  // deleted it.
  event.respondWith(
    caches.match(request, { cacheName: CACHE, ignoreSearch: true })
      .then((cached) => cached || fetch(request)));
});
