// The browser game's figures (a benchmark, not a test: it prints, it does not judge):
//   - what a first visit moves over the wire, counted by a proxy between the browser and the
//     server, until the service worker has stored the game (goal: at most 350 KB), and whether
//     any file crossed twice;
//   - load to first frame with content from a warm cache (median of reloads; goal 300 ms);
//   - a cold first visit to first frame with Lighthouse's mobile throttling applied for real
//     (150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up, the CPU four times slower);
//   - the median frame time (running and drawing a scene frame) during merge chains at the phone
//     viewport;
//   - the tap latency: from a touchend to the end of the first frame after it (the one that draws
//     the tap's first reaction), median over the taps above and refused taps on a still board.
// Needs the built site: node web/bench/figures.mjs SITE_FOLDER (scripts/web --figures).
import { serve } from "../serve.mjs";
import { dump, launchPhone, open, settle, sleep, tap } from "../test/phone.mjs";
import { startProxy } from "../test/proxy.mjs";

const site = process.argv[2] || "build-web/site";
const RELOADS = 21;
const MOBILE_NETWORK = { offline: false, latency: 150, downloadThroughput: (1638.4 * 1024) / 8,
                         uploadThroughput: (750 * 1024) / 8 };
const MOBILE_CPU_SLOWDOWN = 4;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};

const firstFrame = (page) => page.waitForFunction(() => window.chainup && window.chainup.page.firstFrameAt,
                                                  { timeout: 60000 }).then((handle) => handle.jsonValue());

// Until the worker controls the page, its install (every file stored) is over.
const workerReady = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                                                   { timeout: 30000 });

async function firstVisit(url, host) {
  const phone = await launchPhone();
  try {
    await open(phone.page, url);
    await workerReady(phone.page);
    await new Promise((done) => setTimeout(done, 1000));  // anything the browser fetches late
    const fetched = host.answers.filter((answer) => answer.status === 200);
    const counts = new Map();
    for (const answer of fetched) counts.set(answer.path, (counts.get(answer.path) || 0) + 1);
    return { bytes: host.bytesSent(), files: fetched, twice: [...counts].filter(([, n]) => n > 1).map(([path]) => path) };
  } finally {
    await phone.close();
  }
}

async function coldThrottledVisit(url) {
  const phone = await launchPhone();
  try {
    const session = await phone.page.createCDPSession();
    await session.send("Network.enable");
    await session.send("Network.emulateNetworkConditions", MOBILE_NETWORK);
    await session.send("Emulation.setCPUThrottlingRate", { rate: MOBILE_CPU_SLOWDOWN });
    await phone.page.goto(url, { waitUntil: "load", timeout: 120000 });
    return await firstFrame(phone.page);
  } finally {
    await phone.close();
  }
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

async function warmLoadsAndFrames(url) {
  const phone = await launchPhone();
  try {
    const { page } = phone;
    await open(page, url);
    await workerReady(page);
    const loads = [];
    for (let i = 0; i < RELOADS; ++i) {
      await page.reload({ waitUntil: "load" });
      loads.push(await firstFrame(page));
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
    return { loads, costs, latencies };
  } finally {
    await phone.close();
  }
}

const server = await serve(site);
const host = await startProxy(server.address().port);
try {
  const url = `http://127.0.0.1:${host.port}/?seed=5`;
  const visit = await firstVisit(url, host);
  const cold = await coldThrottledVisit(`http://127.0.0.1:${server.address().port}/?seed=5`);
  const { loads, costs, latencies } = await warmLoadsAndFrames(`http://127.0.0.1:${server.address().port}/?seed=5`);
  const kb = (bytes) => (bytes / 1000).toFixed(0) + " KB";
  console.log(`first visit: ${visit.files.length} files, ${kb(visit.bytes)} over the wire (goal at most 350 KB)` +
              (visit.twice.length ? `; fetched twice: ${visit.twice.join(", ")}` : "; each file once"));
  for (const file of visit.files) console.log(`  ${file.path} ${file.encoding || "identity"} ${file.bytes} bytes`);
  console.log(`load to first frame, warm cache: median ${median(loads).toFixed(0)} ms of ${RELOADS} reloads ` +
              `(fastest ${Math.min(...loads).toFixed(0)}, slowest ${Math.max(...loads).toFixed(0)}; goal at most 300 ms)`);
  console.log(`load to first frame, cold, throttled as Lighthouse's mobile run: ${cold.toFixed(0)} ms`);
  const taps = latencies.fromEvent.length;
  console.log(`tap latency, touchend to the end of the first frame after it: median ${median(latencies.fromEvent).toFixed(1)} ms ` +
              `from the event's timeStamp, ${median(latencies.fromHandler).toFixed(1)} ms from its handler, ` +
              `of ${taps} taps (${latencies.missed} not drawn in that frame)`);
  console.log(`frame time during merge chains: median ${median(costs).toFixed(2)} ms of ${costs.length} frames, ` +
              `slowest ${Math.max(...costs).toFixed(2)} ms (goal under 4 ms)`);
} finally {
  await host.close();
  server.close();
}
