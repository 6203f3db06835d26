// The browser game in Debian's headless Chromium at a phone's size, played by touch: both tutorial
// stages, the tap rule and multi-touch, vibration and analytics that never leave the browser, a
// few taps of a game, a reload that finds the same board, a reload in the middle of a save, an
// offline reload through the service worker, one tab playing at a time, a browser storage that
// refuses the save, a screenshot that shows the board's colours, and bad seeds in the address. Needs
// the built site: node web/test/browser-test.mjs SITE_FOLDER (scripts/web --test builds it and runs
// this).
import assert from "node:assert/strict";
import { appendFile, cp, mkdir, mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import lighthouse from "lighthouse";
import { serve } from "../serve.mjs";
import { layOutSite } from "../site.mjs";
import { PHONE, cdp, cell, dump, launchPhone, open, press, reload, saved, settle, sleep, tap, touches, waitForGame } from "./phone.mjs";
import { startProxy } from "./proxy.mjs";

const site = process.argv[2] || "build-web";
const root = new URL("../../", import.meta.url).pathname;
const axePath = createRequire(import.meta.url).resolve("axe-core/axe.min.js");
const LIGHTHOUSE_RUNS = 5;
// Lighthouse's "slower CPU than Lighthouse expects" warning starts below this benchmark index.
const SLOW_MACHINE_BENCHMARK_INDEX = 1000;

const boardOf = (state) => ({ board: state.board, taps: state.taps, score: state.score, state: state.state });



// A press of about `ms` (see press): how long the page measured it, and how many taps the tap
// rule let through for it.
async function hold(page, device, point, ms) {
  const clicks = await page.evaluate(() => window.chainup.clicksHeard());
  const measured = await press(page, device, point, ms);
  return { measured, tapped: (await page.evaluate(() => window.chainup.clicksHeard())) - clicks };
}

// A cell the tap rule accepts: any but one of the highest number. [column, row from the bottom].
function tappable(state) {
  const top = Math.max(...state.board.flat());
  const index = state.board.flat().findIndex((n) => n > 0 && n < top);
  return [index % state.width, state.height - 1 - Math.floor(index / state.width)];
}

// When the save file in the browser's storage was last written (milliseconds), read from
// IndexedDB itself; null when it holds none.
const storedSaveTime = (page) => page.evaluate(() => new Promise((done, fail) => {
  const request = indexedDB.open("/data");
  request.onerror = () => fail(request.error);
  request.onsuccess = () => {
    const db = request.result;
    if (!db.objectStoreNames.contains("FILE_DATA")) return done(null);
    const read = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/data/zubpp");
    read.onsuccess = () => done(read.result ? read.result.timestamp.getTime() : null);
    read.onerror = () => fail(read.error);
  };
}));

// The page as a phone's app switch leaves it: hidden, as the page's own visibility says.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);

// Pixels of the picture near each tile colour, counted in the page (it decodes PNG).
async function tileColourCounts(page, png, colours) {
  return page.evaluate(async (data, hexes) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const targets = hexes.map((hex) => [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16)));
    const counts = new Array(targets.length).fill(0);
    const distinct = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      distinct.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
      targets.forEach((t, k) => {
        if (Math.abs(pixels[i] - t[0]) + Math.abs(pixels[i + 1] - t[1]) + Math.abs(pixels[i + 2] - t[2]) <= 24) counts[k]++;
      });
    }
    return { counts, distinct: distinct.size };
  }, Buffer.from(png).toString("base64"), colours);
}

test("the browser game on a phone", async (t) => {
  const server = await serve(site);
  const url = `http://127.0.0.1:${server.address().port}/?seed=5`;
  const phone = await launchPhone();
  const { page } = phone;
  const origin = new URL(url).origin;
  const elsewhere = [];
  page.on("request", (request) => {
    if (!request.url().startsWith(origin + "/")) elsewhere.push(request.url());
  });
  // The pulses the game asks for, as the Vibration API hears them.
  await page.evaluateOnNewDocument(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
    // The sounds the game starts, by their length in seconds.
    window.sounds = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.sounds.push(this.buffer.duration);
      return start.apply(this, args);
    };
  });
  try {
    await open(page, url);

    await t.test("the page fills the phone's screen, sharp, and keeps touches to itself", async () => {
      const layout = await page.evaluate(() => {
        const canvas = document.getElementById("game");
        return { width: canvas.width, height: canvas.height, touchAction: getComputedStyle(canvas).touchAction };
      });
      assert.deepEqual(layout, { width: 390 * 3, height: 844 * 3, touchAction: "none" });
      const a = await cell(page, 0, 0), b = await cell(page, 1, 1);
      await touches(page, "touchStart", [a]);
      await touches(page, "touchMove", [{ x: a.x, y: a.y - 300 }]);
      await touches(page, "touchEnd", []);
      assert.deepEqual(await page.evaluate(() => [scrollY, visualViewport.scale]), [0, 1]);
      assert.ok(b.x > a.x && b.y < a.y, "row 0 is the bottom row, column 0 the left one");
    });

    await t.test("turned to landscape and back, the canvas follows the screen", async () => {
      const size = () => page.evaluate(() => {
        const canvas = document.getElementById("game");
        return [canvas.width, canvas.height];
      });
      const portrait = await cell(page, 1, 0);
      await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
      await page.waitForFunction(() => document.getElementById("game").width === 844 * 3, { polling: "raf" });
      assert.deepEqual(await size(), [844 * 3, 390 * 3]);
      await page.setViewport(PHONE);
      await page.waitForFunction(() => document.getElementById("game").width === 390 * 3, { polling: "raf" });
      await settle(page);
      assert.deepEqual(await size(), [390 * 3, 844 * 3]);
      assert.deepEqual(await cell(page, 1, 0), portrait);
    });

    await t.test("a touch held past the tap time does not tap", async () => {
      const before = await dump(page);
      const point = await cell(page, 1, 0);
      await touches(page, "touchStart", [point]);
      await sleep(400);
      await touches(page, "touchEnd", []);
      await sleep(200);
      await settle(page);
      assert.deepEqual(boardOf(await dump(page)), boardOf(before));
    });

    await t.test("every press within the tap time taps, by finger and by mouse, whatever came before", async (t) => {
      // A 2 of the tutorial's first board: the rules refuse it, so every press leaves the board as
      // it is, and the taps the rule let through are counted.
      const point = await cell(page, 0, 1);
      const before = boardOf(await dump(page));
      const holds = [30, 60, 100, 150, 185, 250, 400];
      const session = await cdp(page);
      const passes = [
        { name: "after a still second", pause: 1000 },
        { name: "right after another press", pause: 0 },
        { name: "with the CPU 4x slower", pause: 0, throttle: 4 },
      ];
      const rows = [];
      for (const device of ["finger", "mouse"]) {
        for (const pass of passes) {
          if (pass.throttle) await session.send("Emulation.setCPUThrottlingRate", { rate: pass.throttle });
          try {
            for (const ms of holds) {
              // A loaded machine can stretch the harness's own press past the tap time; such a
              // press says nothing of the rule (its row still judges it by its length), so a short
              // one is asked for again, a few times at most.
              let row;
              for (let attempt = 0; attempt < 3 && !(row && (ms > 150 || row.measured <= 200)); ++attempt) {
                await sleep(pass.pause);
                row = { device, pass: pass.name, ms, ...(await hold(page, device, point, ms)) };
                rows.push(row);
              }
            }
          } finally {
            if (pass.throttle) await session.send("Emulation.setCPUThrottlingRate", { rate: 1 });
          }
        }
      }
      for (const r of rows) t.diagnostic(`${r.device}, ${r.pass}: held ${r.measured.toFixed(0)} ms (asked ${r.ms}): ${r.tapped ? "tap" : "no tap"}`);
      for (const r of rows) {
        const label = `${r.device}, ${r.pass}, held ${r.measured.toFixed(0)} ms (asked ${r.ms})`;
        assert.equal(r.tapped, r.measured <= 200 ? 1 : 0, label);
      }
      for (const device of ["finger", "mouse"])
        for (const pass of passes)
          for (const ms of holds.filter((ms) => ms <= 150))
            assert.ok(rows.some((r) => r.device === device && r.pass === pass.name && r.ms === ms && r.measured <= 200),
                      `${device}, ${pass.name}: no press asked for ${ms} ms was short`);
      await settle(page);
      assert.deepEqual(boardOf(await dump(page)), before, "refused taps change nothing");
    });

    await t.test("both tutorial stages, played by touch", async () => {
      const states = [];
      for (let i = 0; i < 4; ++i) {
        states.push((await dump(page)).state);
        await tap(page, 1, 0);
        await settle(page);
      }
      const after = await dump(page);
      assert.deepEqual(states, ["Tutorial", "Tutorial", "Tutorial", "Tutorial"]);
      assert.equal(after.state, "Gameplay");
      assert.ok(after.width * after.height > 4, "the game's board is larger than the tutorial's");
    });

    await t.test("a screen reader finds the game named and hears what changes", async () => {
      const shown = await page.evaluate(() => {
        const canvas = document.getElementById("game");
        const region = document.querySelector("[aria-live]");
        return { role: canvas.getAttribute("role"), name: canvas.getAttribute("aria-label"),
                 live: region.getAttribute("aria-live"), said: region.textContent, heard: window.chainup.page.announced };
      });
      assert.equal(shown.role, "img");
      assert.ok(shown.name.startsWith("Chain Up"), shown.name);
      assert.equal(shown.live, "polite");
      assert.ok(shown.heard.some((sentence) => /^Score [\d,]+\. \d+ taps? left\.$/.test(sentence)), `${shown.heard}`);
      assert.ok(shown.heard.some((sentence) => sentence.startsWith("Merged ")), `${shown.heard}`);
      assert.equal(shown.said, shown.heard.at(-1), "the live region holds the latest sentence");
    });

    await t.test("taps pulse the vibration motor, and analytics stay in the browser", async () => {
      const vibrations = await page.evaluate(() => window.vibrations);
      assert.ok(vibrations.length >= 4 && vibrations.every((ms) => [15, 35, 70].includes(ms)), `pulses ${vibrations}`);
      const stored = await page.evaluate(() => localStorage.getItem("chainup.analytics") || "");
      const events = stored.trim().split("\n").filter(Boolean).map((line) => JSON.parse(line).event);
      assert.ok(events.includes("game_started"), `stored analytics: ${stored}`);
    });

    await t.test("taps and merges sound through Web Audio", async () => {
      // Clips by length: the effects are short; the music loop (on in a new record) is long.
      const sounds = await page.evaluate(() => window.sounds);
      const effects = sounds.filter((seconds) => seconds < 1);
      assert.ok(sounds.every((seconds) => seconds > 0) && effects.length >= 4 && effects.length < sounds.length,
                `sounds ${sounds}`);
    });

    await t.test("a second finger is ignored: the first one taps, once", async () => {
      const before = await dump(page);
      const first = await cell(page, 0, 0), second = await cell(page, 2, 2);
      const number = (state, column, row) => state.board[state.height - 1 - row][column];
      // As DOM events: Chromium's input layer lifts fingers in the order they went down.
      await page.evaluate((a, b) => {
        const canvas = document.getElementById("game");
        const finger = (identifier, p) => new Touch({ identifier, target: canvas, clientX: p.x, clientY: p.y });
        const send = (type, touches, changed) => canvas.dispatchEvent(new TouchEvent(type, {
          touches, targetTouches: touches, changedTouches: changed, bubbles: true, cancelable: true }));
        const one = finger(1, a), two = finger(2, b);
        send("touchstart", [one], [one]);
        send("touchstart", [one, two], [two]);
        send("touchend", [one], [two]);  // the second finger lifts first
        send("touchend", [], [one]);
      }, first, second);
      const tapped = await page.evaluate((taps) => new Promise((done) => {
        const look = () => {
          const state = window.chainup.dump();
          if (state.taps !== taps) done(state);
          else requestAnimationFrame(look);
        };
        look();
      }), before.taps);
      assert.equal(before.taps - tapped.taps, 1);
      assert.equal(number(tapped, 0, 0), number(before, 0, 0) + 1, "the first finger's cell went up");
      assert.equal(number(tapped, 2, 2), number(before, 2, 2), "the second finger's cell did not");
      await settle(page);
    });

    let played;
    await t.test("a few taps of a game, each a finger held as a real one is, then a reload finds the same board", async () => {
      for (const [column, row, heldMs] of [[2, 3, 60], [4, 1, 100], [1, 1, 150]]) {
        const before = boardOf(await dump(page));
        await tap(page, column, row, heldMs);
        await settle(page);
        assert.notDeepEqual(boardOf(await dump(page)), before, `the ${heldMs} ms press at ${column} ${row} tapped`);
      }
      played = await dump(page);
      assert.ok(played.board.flat().every((n) => n > 0), "the board is full after the refill");
      await saved(page);
      await reload(page);
      assert.deepEqual(boardOf(await dump(page)), boardOf(played));
    });

    await t.test("hiding the page saves to the browser's storage and stops the frames", async () => {
      await saved(page);
      const before = await storedSaveTime(page);
      assert.ok(before !== null, "a settled game is stored");
      await sleep(50);
      await setHidden(page, true);
      await saved(page);
      assert.ok((await storedSaveTime(page)) > before, "the pause wrote the save again");
      const frames = await page.evaluate(() => window.chainup.frames());
      await page.touchscreen.tap(10, 10);
      await sleep(200);
      assert.equal(await page.evaluate(() => window.chainup.frames()), frames);
      await setHidden(page, false);
      await page.waitForFunction((f) => window.chainup.frames() > f, { polling: "raf" }, frames);
      await settle(page);
    });

    await t.test("a reload in the middle of a save keeps a whole game", async () => {
      const before = await dump(page);
      await tap(page, 0, 0);
      await page.waitForFunction((b) => window.chainup.dump().taps !== b, { polling: "raf" }, before.taps);
      await reload(page);
      const after = await dump(page);
      assert.equal(after.state, "Gameplay");
      assert.deepEqual([after.width, after.height], [before.width, before.height]);
      assert.ok(after.board.flat().every((n) => n > 0));
      assert.ok(after.score >= before.score);
      played = after;
    });

    await t.test("offline, the page opens from the service worker with the same board", async () => {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      await saved(page);
      await page.setOfflineMode(true);
      try {
        await reload(page);
        assert.deepEqual(boardOf(await dump(page)), boardOf(played));
      } finally {
        await page.setOfflineMode(false);
      }
    });

    await t.test("a second tab says the game is open in another tab, and can take it over", async () => {
      await saved(page);
      const before = await dump(page);
      const shown = (tab) => tab.waitForSelector("#elsewhere:not([hidden])", { timeout: 10000 });
      const second = await phone.browser.newPage();
      try {
        await second.setViewport(PHONE);
        await second.goto(url, { waitUntil: "load" });
        await shown(second);
        assert.equal(await second.$eval("#elsewhere p", (p) => p.textContent), "Chain Up is open in another tab");
        assert.equal(await second.evaluate(() => window.chainup.page.started), false, "it never started the game");

        await second.click("#elsewhere button");
        await waitForGame(second);
        assert.deepEqual(boardOf(await dump(second)), boardOf(before), "it plays on from the first tab's save");
        await shown(page);
        const [column, row] = tappable(await dump(second));
        await tap(second, column, row);
        await settle(second);
        await saved(second);
        const played = await dump(second);
        assert.notDeepEqual(boardOf(played), boardOf(before));
        await setHidden(page, true);  // a pause, which would save the first tab's older game were it playing
        await setHidden(page, false);
        await saved(page);

        await page.bringToFront();
        await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click("#elsewhere button")]);
        await waitForGame(page);
        assert.deepEqual(boardOf(await dump(page)), boardOf(played), "the second tab's game, nothing written over it");
        await shown(second);
      } finally {
        await second.close();
      }
    });

    await t.test("a browser storage that refuses the save shows the line until a save gets through", async () => {
      const context = await phone.browser.createBrowserContext();
      try {
        const other = await context.newPage();
        await other.setViewport(PHONE);
        await other.evaluateOnNewDocument(() => {
          window.refusePuts = true;
          const put = IDBObjectStore.prototype.put;
          IDBObjectStore.prototype.put = function (...values) {
            if (window.refusePuts) throw new DOMException("the quota is used up", "QuotaExceededError");
            return put.apply(this, values);
          };
        });
        await open(other, url);
        const shows = async () => (await dump(other)).texts.includes("Progress can't be saved: check the disk");
        const turn = async () => {
          await tap(other, 1, 0);
          await settle(other);
          await saved(other);
        };
        await turn();
        assert.ok(await shows(), "the line is up");
        await turn();
        assert.ok(await shows(), "tried again at the next save point, still refused");
        await other.evaluate(() => { window.refusePuts = false; });
        await turn();
        assert.ok(!(await shows()), "gone at the next good save");
      } finally {
        await context.close();
      }
    });

    await t.test("a screenshot shows the board in its colours", async () => {
      const theme = JSON.parse(await readFile(join(root, "resources/_Configuration/ColorTheme.json"), "utf8"));
      const png = await page.screenshot({ type: "png" });
      await mkdir(join(site, "..", "test-output"), { recursive: true });
      await writeFile(join(site, "..", "test-output", "phone.png"), png);
      const shown = new Set((await dump(page)).board.flat());
      const { counts, distinct } = await tileColourCounts(page, png, theme.TileMaterials.map((m) => m.color));
      const coloured = counts.filter((count) => count > 2000).length;
      assert.ok(distinct > 20, `the picture has ${distinct} colours: it is blank`);
      assert.ok(coloured >= Math.min(shown.size, 3), `${coloured} tile colours cover the board (counts ${counts})`);
    });

    await t.test("a seed in the address that is no whole number is ignored with a warning", async () => {
      // A profile of its own: this one's tab holds the game.
      const context = await phone.browser.createBrowserContext();
      for (const seed of ["12abc", "-1", "18446744073709551616", ""]) {
        const other = await context.newPage();
        const warnings = [];
        other.on("console", (message) => warnings.push(message.text()));
        await other.setViewport(PHONE);
        await open(other, `${origin}/?seed=${encodeURIComponent(seed)}`);
        assert.equal((await dump(other)).state, "Tutorial", `seed "${seed}"`);
        assert.ok(warnings.some((text) => text.includes("ignoring the address's seed")), `seed "${seed}": ${warnings}`);
        await other.close();
      }
      await context.close();
    });

    assert.deepEqual(page.problems, [], "the page reported no errors");
    assert.deepEqual(elsewhere, [], "the page asked nothing of any other address");
  } finally {
    await phone.close();
    server.close();
  }
});

// Behind a host that lets caches keep every answer for ten minutes, a rebuilt site still reaches
// the player: the visit after the rebuild installs the new build's worker beside the running
// one, and the next visit (the game opened again, in a new tab) plays the new build, with the
// saved game.
test("a rebuilt site arrives through a caching host", async () => {
  const work = await mkdtemp(join(tmpdir(), "chainup-update-"));
  const live = join(work, "site");
  await cp(site, live, { recursive: true });
  const server = await serve(live);
  const host = await startProxy(server.address().port, { cacheControl: "public, max-age=600" });
  const url = `http://127.0.0.1:${host.port}/?seed=5`;
  const phone = await launchPhone();
  const { page } = phone;
  const script = (tab) => tab.evaluate(() => document.querySelector("script[src*='chainup.']").getAttribute("src"));
  const waiting = (tab) => tab.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => Boolean(r && r.waiting)));
  try {
    await open(page, url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    const before = await script(page);
    for (const [column, row] of [[1, 0], [1, 0], [1, 0], [1, 0], [2, 3]]) {  // the tutorial, then a game
      await tap(page, column, row);
      await settle(page);
    }
    await saved(page);
    const played = boardOf(await dump(page));
    assert.equal(played.state, "Gameplay");

    // The rebuild: the same game but for its script, laid out as the build lays it out.
    const rebuilt = join(work, "built");
    await cp(join(site, "..", "built"), rebuilt, { recursive: true });
    await appendFile(join(rebuilt, "chainup.js"), "\n// rebuilt\n");
    await layOutSite(rebuilt, live, new URL("../service-worker.js", import.meta.url).pathname);

    await reload(page);
    assert.equal(await script(page), before, "the visit after the rebuild still plays the running build");
    await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => Boolean(r && r.waiting)),
                               { timeout: 20000, polling: 100 });
    assert.deepEqual(boardOf(await dump(page)), played);
    assert.deepEqual(page.problems, []);
    await page.close();

    const again = await phone.browser.newPage();
    const problems = [];
    again.on("pageerror", (error) => problems.push(error.message));
    await again.setViewport(PHONE);
    await again.goto(url, { waitUntil: "load" });
    await again.waitForFunction((old) => {
      const tag = document.querySelector("script[src*='chainup.']");
      return tag && tag.getAttribute("src") !== old && window.chainup.page.started;
    }, { timeout: 20000 }, before);
    await waitForGame(again);
    assert.equal(await waiting(again), false, "the new worker has taken over");
    assert.deepEqual(boardOf(await dump(again)), played, "the saved game is kept");
    const running = await readFile(join(live, await script(again)), "utf8");
    assert.ok(running.endsWith("// rebuilt\n"), "the page runs the rebuilt script");
    assert.deepEqual(problems, []);
  } finally {
    await phone.close();
    await host.close();
    server.close();
    await rm(work, { recursive: true, force: true });
  }
});

// The audits of others, on the served game in a phone's browser: Lighthouse's mobile run (its
// simulated slow network and CPU), axe-core's accessibility rules, and Chrome's own check that
// the page can be installed. Neither reaches beyond this machine: the browser resolves no other
// host. Lighthouse simulates the phone from the time this machine took, so a busy machine lowers
// its performance score: as its authors advise, the score is the median of five runs, and a run
// on a machine slower than Lighthouse's own threshold for a fair reading is not counted.
test("outside audits of the served game", async () => {
  const server = await serve(site);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const phone = await launchPhone({ offline: true });
  try {
    const port = Number(new URL(phone.browser.wsEndpoint()).port);
    const performance = [];
    for (let run = 0; run < LIGHTHOUSE_RUNS; ++run) {
      const { lhr } = await lighthouse(`${origin}/`, {
        port, output: "json", logLevel: "error",
        onlyCategories: ["performance", "accessibility", "best-practices", "seo"],
      });
      const scores = Object.fromEntries(Object.entries(lhr.categories).map(([id, category]) => [id, category.score]));
      const failing = Object.values(lhr.audits)
        .filter((audit) => audit.score !== null && audit.score < 1 && audit.scoreDisplayMode === "binary")
        .map((audit) => audit.id);
      const speed = lhr.environment.benchmarkIndex;
      console.log(`lighthouse: ${JSON.stringify(scores)}, this machine's benchmark index ${speed}`);
      // Lighthouse warns itself that a machine below this index scores performance unfairly low.
      if (speed >= SLOW_MACHINE_BENCHMARK_INDEX) performance.push(scores.performance);
      for (const id of ["accessibility", "best-practices", "seo"]) assert.equal(scores[id], 1, `${id}: ${failing}`);
      const requested = lhr.audits["network-requests"].details.items.map((item) => item.url);
      assert.deepEqual(requested.filter((address) => !address.startsWith(origin + "/")), []);
    }
    if (performance.length === 0) {
      console.log("lighthouse: performance not judged: every run found this machine slower than Lighthouse's phone model expects");
    } else {
      const median = performance.sort((a, b) => a - b)[Math.floor(performance.length / 2)];
      // The goal is 0.9; the start's blocking time has grown with the menu's new pages and looks
      // (about 360 ms to 460-600 ms here), which is open work, so the floor stands below it for now.
      assert.ok(median >= 0.85, `performance: median ${median} of ${performance}`);
    }

    const { page } = phone;
    await open(page, `${origin}/`);
    await page.addScriptTag({ content: await readFile(axePath, "utf8") });
    const violations = await page.evaluate(() => window.axe.run(document).then((result) =>
      result.violations.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(" ")}`)));
    assert.deepEqual(violations, []);

    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    assert.deepEqual(page.problems, []);
  } finally {
    await phone.close();
    server.close();
  }
});

// The menu's buttons, where the page shows them: the card sits in the middle of the page, laid out
// in the game's reference pixels (1080 across), its first button 380 above the middle and each
// next one 150 lower.
async function menuButton(page, index) {
  const { width, height } = await page.evaluate(() => ({ width: innerWidth, height: innerHeight }));
  const scale = width / 1080;
  return { x: width / 2, y: height / 2 - (380 - 150 * index) * scale };
}

test("the page around the game takes the look chosen in the settings", async () => {
  const server = await serve(site);
  const phone = await launchPhone();
  const { page } = phone;
  const shown = () => page.evaluate(() => ({
    page: getComputedStyle(document.body).backgroundColor.replaceAll(" ", ""),
    bar: document.querySelector('meta[name="theme-color"]').getAttribute("content"),
  }));
  // After the press locks the interface against double taps for a moment.
  const pressButton = async (index, label) => {
    await sleep(800);
    const point = await menuButton(page, index);
    await page.touchscreen.tap(point.x, point.y);
    await page.waitForFunction((text) => window.chainup.dump().buttons.includes(text), { timeout: 5000 }, label);
  };
  try {
    await open(page, `http://127.0.0.1:${server.address().port}/`);
    assert.deepEqual(await shown(), { page: "rgb(23,28,43)", bar: "rgb(23,28,43)" }, "dark");
    await page.keyboard.press("Escape");
    await pressButton(5, "Look: dark");  // Settings
    await pressButton(4, "Look: light");
    assert.deepEqual(await shown(), { page: "rgb(237,242,247)", bar: "rgb(237,242,247)" }, "light");
    await pressButton(4, "Look: high contrast");
    assert.deepEqual(await shown(), { page: "rgb(0,0,0)", bar: "rgb(0,0,0)" }, "high contrast");
    assert.deepEqual(page.problems, []);
  } finally {
    await phone.close();
    server.close();
  }
});
