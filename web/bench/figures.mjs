// The browser game's figures (a benchmark, not a test: it prints, it does not judge):
//   - the gzipped size of what a first visit downloads (the page, the game, its data, the font,
//     the icons: everything the service worker stores);
//   - load to first frame with content in headless Chromium from a warm cache (median of reloads);
//   - the median frame time (running and drawing a scene frame) during merge chains at the phone
//     viewport;
//   - the tap latency: from a touchend to the end of the first frame after it (the one that draws
//     the tap's first reaction), median over the taps above and refused taps on a still board.
// Needs the built site: node web/bench/figures.mjs BUILD_WEB_FOLDER (scripts/web --figures).
import { readFile } from "node:fs/promises";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { serve } from "../serve.mjs";
import { cell, dump, launchPhone, open, settle, sleep, tap } from "../test/phone.mjs";

const site = process.argv[2] || "build-web";
const RELOADS = 7;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

async function firstVisitBytes() {
  const worker = await readFile(join(site, "service-worker.js"), "utf8");
  const files = JSON.parse(worker.match(/const FILES = (\[[^\]]*\])/)[1].replace(/\s+/g, " "))
    .map((file) => (file === "./" ? "index.html" : file)).concat("service-worker.js");
  let raw = 0, gzipped = 0;
  for (const file of files) {
    const bytes = await readFile(join(site, file));
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return { files: files.length, raw, gzipped };
}

// Samples each animation frame's cost until the game settles.
async function frameCostsUntilSettled(page) {
  return page.evaluate(() => new Promise((done) => {
    const costs = [];
    let frames = window.chainup.frames();
    const sample = () => {
      const now = window.chainup.frames();
      if (now !== frames) costs.push(window.chainup.lastFrameMilliseconds());
      frames = now;
      if (window.chainup.settled() && costs.length > 0) done(costs);
      else requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  }));
}

// Each touchend's latency: the animation frame after the event runs the game's frame first (the
// game asked for it in the frame before), then this one, which reads the clock.
// Measured from the event's timeStamp (when the browser made it) and from its handler (when the
// page heard it); a touchend whose next frame drew nothing counts as missed.
const watchLatency = (page) => page.evaluate(() => {
  window.tapLatencies = { fromEvent: [], fromHandler: [], missed: 0 };
  document.getElementById("game").addEventListener("touchend", (event) => {
    const heard = performance.now();
    const frames = window.chainup.frames();
    requestAnimationFrame(() => {
      const now = performance.now();
      if (window.chainup.frames() === frames) return void ++window.tapLatencies.missed;
      window.tapLatencies.fromEvent.push(now - event.timeStamp);
      window.tapLatencies.fromHandler.push(now - heard);
    });
  }, { capture: true });
});

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/?seed=5`;
const phone = await launchPhone();
try {
  const { page } = phone;
  await open(page, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
  const loads = [];
  for (let i = 0; i < RELOADS; ++i) {
    await page.reload({ waitUntil: "load" });
    await page.waitForFunction(() => window.chainup.page.firstFrameAt !== undefined, { timeout: 30000 });
    loads.push(await page.evaluate(() => window.chainup.page.firstFrameAt));
  }
  await settle(page);
  await watchLatency(page);
  // Refused taps on the first tutorial board's 2 after a still moment.
  for (let i = 0; i < 10; ++i) {
    await sleep(300);
    await tap(page, 0, 1);
  }
  await settle(page);
  // The tutorial's taps each set off a merge chain; then a game's taps, merging or not.
  const costs = [];
  for (const [column, row] of [[1, 0], [1, 0], [1, 0], [1, 0], [2, 3], [4, 1], [1, 1]]) {
    const before = (await dump(page)).score;
    await tap(page, column, row);
    const chain = await frameCostsUntilSettled(page);
    if ((await dump(page)).score > before) costs.push(...chain);
  }
  const latencies = await page.evaluate(() => window.tapLatencies);
  const size = await firstVisitBytes();
  const kib = (bytes) => (bytes / 1024).toFixed(0) + " KiB";
  console.log(`first visit: ${size.files} files, ${kib(size.raw)}, ${kib(size.gzipped)} gzipped (goal under 1.5 MB)`);
  console.log(`load to first frame, warm cache: median ${median(loads).toFixed(0)} ms of ${RELOADS} reloads ` +
              `(${loads.map((ms) => ms.toFixed(0)).join(", ")}; goal under 300 ms)`);
  const taps = latencies.fromEvent.length;
  console.log(`tap latency, touchend to the end of the first frame after it: median ${median(latencies.fromEvent).toFixed(1)} ms ` +
              `from the event's timeStamp, ${median(latencies.fromHandler).toFixed(1)} ms from its handler, ` +
              `of ${taps} taps (${latencies.missed} not drawn in that frame)`);
  console.log(`frame time during merge chains: median ${median(costs).toFixed(2)} ms of ${costs.length} frames, ` +
              `slowest ${Math.max(...costs).toFixed(2)} ms (goal under 4 ms)`);
} finally {
  await phone.close();
  server.close();
}
