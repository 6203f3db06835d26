// Serves a folder on 127.0.0.1 with the types a browser needs for the game (.wasm as
// application/wasm, for streaming compilation). A file with a .br or .gz copy beside it goes out
// as that copy to a browser that accepts it. A name that carries its content's hash never
// changes content, so caches may keep it for a year; anything else is asked for again each time.
// As a program: node web/serve.mjs FOLDER [PORT].
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".ttf": "font/ttf",
};

const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];
const HASHED = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

// The file's bytes in the best encoding the request accepts that the folder holds.
async function encoded(file, accepted) {
  for (const [encoding, suffix] of ENCODINGS) {
    if (!accepted.includes(encoding)) continue;
    try {
      return { body: await readFile(file + suffix), encoding };
    } catch {
      // no such copy: the next encoding, or the file itself
    }
  }
  return { body: await readFile(file), encoding: null };
}

// Resolves with the listening server; port 0 picks a free one (server.address().port).
export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const accepted = (request.headers["accept-encoding"] || "").split(",").map((part) => part.trim().split(";")[0]);
      const { body, encoding } = await encoded(file, accepted);
      response.writeHead(200, {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": HASHED.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
        "Vary": "Accept-Encoding",
        ...(encoding && { "Content-Encoding": encoding }),
      });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port || 8000));
  console.log(`serving ${folder} on http://127.0.0.1:${server.address().port}/`);
}
