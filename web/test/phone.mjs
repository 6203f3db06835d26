// Debian's Chromium, headless, showing the built game at a phone's size (390 x 844 CSS pixels at
// device pixel ratio 3, touch), with the helpers the browser test and the figures share: taps by
// touch at a cell's centre, waiting for the game to settle, reading it back through the page's
// debug hook.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const SETTLE_MS = 30000;

// A fresh profile each time: no saved game, no service worker, no cache from an earlier run.
// Offline, the browser resolves no host but this machine: nothing it does can leave it.
export async function launchPhone({ offline = false } = {}) {
  const profile = await mkdtemp(join(tmpdir(), "chainup-chromium-"));
  const args = ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--mute-audio"];
  if (offline) args.push("--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profile, args });
  const page = await browser.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(message.text());
  });
  await page.setViewport(PHONE);
  return {
    browser, page,
    async close() {
      await browser.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

export async function waitForGame(page) {
  await page.waitForFunction(() => window.chainup && (window.chainup.page.started || window.chainup.page.failure),
                             { timeout: SETTLE_MS });
  const failure = await page.evaluate(() => window.chainup.page.failure);
  if (failure) throw new Error("the game did not start: " + failure);
  await settle(page);
}

export async function open(page, url) {
  await page.goto(url, { waitUntil: "load" });
  await waitForGame(page);
}

export async function reload(page) {
  await page.reload({ waitUntil: "load" });
  await waitForGame(page);
}

// As the runner's `settle`: nothing pending and the board takes taps, or the game is lost.
export async function settle(page) {
  await page.waitForFunction(() => window.chainup.settled(), { timeout: SETTLE_MS, polling: 20 });
}

export const dump = (page) => page.evaluate(() => window.chainup.dump());

export async function cell(page, column, row) {
  const point = await page.evaluate((c, r) => window.chainup.cell(c, r), column, row);
  if (!point) throw new Error(`cell (${column}, ${row}) is outside the board`);
  return point;
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The page's DevTools session, for input as Chromium's input layer sends it; one per page, which
// keeps fingers down between calls.
const sessions = new WeakMap();
export async function cdp(page) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  return sessions.get(page);
}

// Fingers down, moved or lifted (touchStart, touchMove, touchEnd), for what page.touchscreen cannot do.
export async function touches(page, type, points) {
  await (await cdp(page)).send("Input.dispatchTouchEvent", {
    type, touchPoints: points.map((point, id) => ({ x: point.x, y: point.y, id })),
  });
}

// Resolves after the next animation frame's callbacks: the game's, asked for in the frame before,
// runs first, so the events sent before this call have been heard by then.
export const nextFrame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

// The page's own measure of presses: from the timeStamp of a press's first event to its last's.
async function watchPresses(page) {
  await page.evaluate(() => {
    if (window.pressTimes) return;
    const canvas = document.getElementById("game");
    window.pressTimes = { start: null, held: null };
    const start = (event) => { window.pressTimes.start = event.timeStamp; };
    const end = (event) => { window.pressTimes.held = event.timeStamp - window.pressTimes.start; };
    for (const type of ["touchstart", "mousedown"]) canvas.addEventListener(type, start, { capture: true });
    for (const type of ["touchend", "mouseup"]) canvas.addEventListener(type, end, { capture: true });
  });
}

// A press at `point` by a finger or the left button, lifted `ms` after it began by the page's
// clock (or later, when the page hears the press itself later than that). Resolves after the
// frame that hears the lift, with the length the page measured.
export async function press(page, device, point, ms) {
  await watchPresses(page);
  const session = await cdp(page);
  const button = (type) => session.send("Input.dispatchMouseEvent", { type, ...point, button: "left", clickCount: 1 });
  if (device === "finger") await touches(page, "touchStart", [point]);
  else await button("mousePressed");
  const elapsed = await page.evaluate(() => performance.now() - window.pressTimes.start);
  if (ms > elapsed) await sleep(ms - elapsed);
  if (device === "finger") await touches(page, "touchEnd", []);
  else await button("mouseReleased");
  await nextFrame(page);
  return page.evaluate(() => window.pressTimes.held);
}

// A finger on the cell, lifted at once or after `heldMs`. Waits for the frame that hears the
// lift, so that a settle after it waits for what it started.
export async function tap(page, column, row, heldMs = 0) {
  const point = await cell(page, column, row);
  if (heldMs > 0) {
    await press(page, "finger", point, heldMs);
    return;
  }
  await page.touchscreen.tap(point.x, point.y);
  await nextFrame(page);
}

// Every save has reached IndexedDB.
export async function saved(page) {
  await page.waitForFunction(() => !window.chainup.storageBusy(), { timeout: SETTLE_MS, polling: 20 });
}
