// Serves the laid-out site on 127.0.0.1 with the types a browser needs for the game (.wasm as
// application/wasm, for streaming compilation). Only the files the site lists in site-files.txt
// are served (the page, what it downloads and their compressed copies), never anything else of the
// folder, and never through a link that leads out of it; the list is read at each request, so a
// new layout while serving is followed. A file with a listed .br or .gz copy goes out as that copy
// to a browser that accepts it. A name that carries its content's hash never changes content, so
// caches may keep it for a year; anything else is asked for again each time.
// As a program: node web/serve.mjs FOLDER [PORT].
import { createServer } from "node:http";
import { readFile, realpath } from "node:fs/promises";
import { extname, join, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".ttf": "font/ttf",
};
export const LIST = "site-files.txt";

// The file under `root` of a listed name, or null for a name not listed or a link out of the folder.
async function listedFile(root, listed, name) {
  if (!name || !listed.includes(name)) return null;
  const file = await realpath(join(root, name)).catch(() => null);
  return file && file.startsWith(root + sep) ? file : null;
}

// The name that the address asks for; throws URIError for an address that does not decode.
function requestedName(url) {
  const path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  return path === "/" ? "index.html" : path.slice(1);
}

const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];
const HASHED = /\.[0-9a-f]{16}\.[a-z0-9]+$/;

// The named file's bytes in the best encoding the request accepts that the site lists.
async function encoded(root, listed, name, accepted) {
  for (const [encoding, suffix] of ENCODINGS) {
    if (!accepted.includes(encoding)) continue;
    const copy = await listedFile(root, listed, name + suffix);
    if (copy) return { body: await readFile(copy), encoding };
  }
  const file = await listedFile(root, listed, name);
  if (!file) throw new Error("not served");
  return { body: await readFile(file), encoding: null };
}

// Resolves with the listening server; port 0 picks a free one (server.address().port).
export async function serve(folder, port = 0) {
  const root = await realpath(resolve(folder));
  const server = createServer(async (request, response) => {
    let name;
    try {
      name = requestedName(request.url);
    } catch (error) {
      response.writeHead(error instanceof URIError || error instanceof TypeError ? 400 : 404).end();
      return;
    }
    try {
      const listed = (await readFile(join(root, LIST), "utf8")).split("\n");
      const accepted = (request.headers["accept-encoding"] || "").split(",").map((part) => part.trim().split(";")[0]);
      const { body, encoding } = await encoded(root, listed, name, accepted);
      response.writeHead(200, {
        "Content-Type": TYPES[extname(name)] || "application/octet-stream",
        "Content-Length": body.length,
        "Cache-Control": HASHED.test(name) ? "public, max-age=31536000, immutable" : "no-cache",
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
