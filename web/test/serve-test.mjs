// The site's server: it serves what the build lists and nothing else of the folder, refuses
// addresses that do not decode without falling over, and follows no link out of the folder.
// Runs under Node alone: node web/test/serve-test.mjs
import assert from "node:assert/strict";
import { mkdtemp, mkdir, rm, symlink, writeFile } from "node:fs/promises";
import { request } from "node:http";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { test } from "node:test";
import { LIST, serve } from "../serve.mjs";

// The status and body of a GET of `path` exactly as written (no client-side normalising).
const get = (port, path) => new Promise((done, fail) => {
  request({ host: "127.0.0.1", port, path }, (response) => {
    let body = "";
    response.on("data", (chunk) => body += chunk);
    response.on("end", () => done({ status: response.statusCode, body, type: response.headers["content-type"] }));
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
    assert.deepEqual(await get(port, "/"), { status: 200, body: "<p>page</p>", type: "text/html; charset=utf-8" });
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
