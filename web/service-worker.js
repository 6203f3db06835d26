// Offline play: the game's files in a cache named after the build, served from it from then on,
// network or not. Every file but the page and its manifest is named after its content, so the
// browser's HTTP cache can only hold the right bytes for it; the page and the manifest are asked
// of the host itself (cache: "reload"), past any cache that would hand back an older build's.
// A new build's worker stores its files whole while the old one keeps serving, then waits: the
// page tells it to take over at a safe moment (before the game runs, or when a level starts), and
// reloads under it.
"use strict";
const CACHE = "chainup-@BUILD@";
const FILES = @FILES@;
const hashed = (file) => /\.[0-9a-f]{16}\.[a-z0-9]+$/.test(file);

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(
    FILES.map((file) => new Request(file, { cache: hashed(file) ? "default" : "reload" })))));
});

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// Every page of the game's scope is the game's one page.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const request = event.request.mode === "navigate" ? "./" : event.request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((stored) => stored || fetch(event.request)));
});
