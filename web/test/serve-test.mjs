// The site's server: it serves what the site lists and nothing else of the folder, refuses
// addresses that do not decode without falling over, and follows no link out of the folder; and
// the site as web/site.mjs lays it out: hashed names kept for a year, compressed copies to a
// browser that takes them, nothing of the build folder it did not list.
// Runs under Node alone: node web/test/serve-test.mjs
import assert from "node:assert/strict";
import { mkdtemp, mkdir, readFile, rm, symlink, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { LIST, serve } from "../serve.mjs";
import { layOutSite } from "../site.mjs";

// The answer to a GET of `path` exactly as written (no client-side normalising), with the
// request's headers: its status, body (decoded as text when `raw` is false), type and headers.
const get = (port, path, headers = {}, raw = false) => new Promise((done, fail) => {
  request({ host: "127.0.0.1", port, path, headers }, (response) => {
    const chunks = [];
    response.on("data", (chunk) => chunks.push(chunk));
    response.on("end", () => {
      const bytes = Buffer.concat(chunks);
      done({ status: response.statusCode, body: raw ? bytes : bytes.toString(), type: response.headers["content-type"],
             headers: response.headers });
    });
  }).on("error", fail).end();
});

test("the server serves the listed files only", async () => {
  const scratch = await mkdtemp(join(tmpdir(), "chainup-serve-"));
  const site = join(scratch, "site");
  await mkdir(join(site, "fonts"), { recursive: true });
  await mkdir(join(site, "cmake"));
  await writeFile(join(scratch, "secret.txt"), "outside the site");
  await writeFile(join(site, "index.html"), "<p>page</p>");
  await writeFile(join(site, "chainup.wasm"), "wasm");
  await writeFile(join(site, "CMakeCache.txt"), "build internals");
  await symlink(join(scratch, "secret.txt"), join(site, "fonts", "leak.ttf"));
  await symlink(scratch, join(site, "cmake", "out"));
  await writeFile(join(site, LIST), ["index.html", "chainup.wasm", "fonts/leak.ttf", "cmake/out/secret.txt"].join("\n"));
  const server = await serve(site);
  const { port } = server.address();
  try {
    const page = await get(port, "/");
    assert.deepEqual([page.status, page.body, page.type], [200, "<p>page</p>", "text/html; charset=utf-8"]);
    assert.equal((await get(port, "/chainup.wasm")).type, "application/wasm");
    const cases = [
      ["/CMakeCache.txt", 404], [`/${LIST}`, 404], ["/missing.js", 404], ["/../secret.txt", 404],
      ["/%2e%2e/secret.txt", 404], ["/fonts/leak.ttf", 404], ["/cmake/out/secret.txt", 404], ["/fonts/", 404],
      ["/%E0%A4%A", 400], ["/%", 400],
    ];
    for (const [path, status] of cases) {
      const answer = await get(port, path);
      assert.equal(answer.status, status, path);
      assert.ok(!answer.body.includes("outside the site") && !answer.body.includes("internals"), path);
    }
    assert.equal((await get(port, "/")).status, 200, "the server lives on after the bad addresses");
  } finally {
    server.close();
    await rm(scratch, { recursive: true, force: true });
  }
});

test("the laid-out site goes out hashed and compressed, and only what the build listed", async () => {
  const scratch = await mkdtemp(join(tmpdir(), "chainup-site-"));
  const built = join(scratch, "built"), site = join(scratch, "site");
  const script = "console.log('the game');\n".repeat(50);
  await mkdir(join(built, "fonts"), { recursive: true });
  await writeFile(join(built, "index.html"), '<script src="{{chainup.js}}"></script>');
  await writeFile(join(built, "manifest.webmanifest"), '{"icons": []}');
  await writeFile(join(built, "chainup.js"), script);
  await writeFile(join(built, "fonts", "ChainUp.ttf"), "font");
  await writeFile(join(built, "CMakeCache.txt"), "build internals");
  await writeFile(join(built, "built-files.txt"), "index.html\nmanifest.webmanifest\nchainup.js\nfonts/ChainUp.ttf\n");
  await layOutSite(built, site, new URL("../service-worker.js", import.meta.url).pathname);
  const server = await serve(site);
  const { port } = server.address();
  try {
    const page = await get(port, "/");
    assert.equal(page.headers["cache-control"], "no-cache", "the page is asked for again each visit");
    const hashed = page.body.match(/src="(chainup\.[0-9a-f]{16}\.js)"/)?.[1];
    assert.ok(hashed, page.body);
    const listed = (await readFile(join(site, LIST), "utf8")).split("\n");
    assert.ok(listed.includes(`${hashed}.br`) && listed.includes("service-worker.js"), listed.join(" "));

    const encodings = [["br", "br", brotliDecompressSync], ["gzip, deflate", "gzip", gunzipSync], ["", undefined, (b) => b]];
    for (const [accepted, encoding, decode] of encodings) {
      const answer = await get(port, `/${hashed}`, { "accept-encoding": accepted }, true);
      assert.equal(answer.status, 200, accepted);
      assert.equal(answer.headers["content-encoding"], encoding, accepted);
      assert.equal(answer.headers["cache-control"], "public, max-age=31536000, immutable", accepted);
      assert.equal(decode(answer.body).toString(), script, accepted);
    }
    const worker = await get(port, "/service-worker.js");
    assert.equal(worker.status, 200);
    assert.ok(worker.body.includes(hashed) && !worker.body.includes("@FILES@"), "the worker stores the hashed names");
    for (const path of ["/chainup.js", "/CMakeCache.txt", "/built-files.txt", `/${LIST}`]) {
      assert.equal((await get(port, path)).status, 404, path);
    }
  } finally {
    server.close();
    await rm(scratch, { recursive: true, force: true });
  }
});
