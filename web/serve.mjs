// Serves the built site on 127.0.0.1 with the types a browser needs for the game (.wasm as
// application/wasm, for streaming compilation). Only the files the build lists in site-files.txt
// are served (the page and what it downloads), never the rest of the build folder, and never
// through a link that leads out of the folder. The list is read at each request, so a rebuild
// while serving is followed. As a program: node web/serve.mjs FOLDER [PORT].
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

// The listed file that the address names, or null for any other; throws URIError for an address
// that does not decode.
async function listedFile(root, url) {
  const path = decodeURIComponent(new URL(url, "http://localhost").pathname);
  const name = path === "/" ? "index.html" : path.slice(1);
  const listed = (await readFile(join(root, LIST), "utf8")).split("\n");
  if (!name || !listed.includes(name)) return null;
  const file = await realpath(join(root, name));
  return file.startsWith(root + sep) ? file : null;
}

// Resolves with the listening server; port 0 picks a free one (server.address().port).
export async function serve(folder, port = 0) {
  const root = await realpath(resolve(folder));
  const server = createServer(async (request, response) => {
    let file;
    try {
      file = await listedFile(root, request.url);
    } catch (error) {
      response.writeHead(error instanceof URIError || error instanceof TypeError ? 400 : 404).end();
      return;
    }
    try {
      if (!file) throw new Error("not served");
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[extname(file)] || "application/octet-stream",
                                "Cache-Control": "no-cache" });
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
