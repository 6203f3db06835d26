// Lays the built game out as the site that is served: node web/site.mjs BUILT_FOLDER SITE_FOLDER.
//   - only the files the build lists (built-files.txt: what the page downloads) are laid out;
//   - every file but the page, its manifest and the service worker is renamed after its content
//     (chainup.js -> chainup.<hash>.js), so a cache anywhere between the host and the phone can
//     keep it for ever, and a new build never reaches a browser under an old name;
//   - the page and the manifest name those files ("{{chainup.js}}" becomes the hashed name);
//   - the service worker lists what the game needs offline (all but the large icons, which only an
//     install asks for, and fetches itself), under a stamp made of the whole site's content: a
//     rebuild of unchanged sources lays out the same names and the same stamp, so no browser
//     updates for it;
//   - each compressible file gets .br and .gz copies beside it, for the server to send as they are;
//   - site-files.txt lists every file laid out, copies included: web/serve.mjs serves those alone.
// The site is laid out in a fresh folder and renamed over the old one whole.
import { createHash } from "node:crypto";
import { mkdir, readFile, rename, rm, writeFile } from "node:fs/promises";
import { dirname, extname, join } from "node:path";
import { pathToFileURL } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

// Kept under their own names: the browser asks for them by these names, and checks them itself
// (the page through the worker's update, the worker on each visit).
const ENTRY = ["index.html", "manifest.webmanifest"];
const WORKER = "service-worker.js";
const COMPRESSED = new Set([".html", ".js", ".wasm", ".webmanifest", ".ttf", ".json"]);
const INSTALL_ONLY = /^icons\/icon-(maskable-)?512\./;

const BUILT_LIST = "built-files.txt";
const SITE_LIST = "site-files.txt";

const digest = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 16);

async function listedFiles(built) {
  const list = await readFile(join(built, BUILT_LIST), "utf8").catch(() => {
    throw new Error(`the build lists no files (${join(built, BUILT_LIST)} is missing)`);
  });
  return list.split("\n").filter(Boolean).sort();
}

function hashedName(file, bytes) {
  const extension = extname(file);
  return `${file.slice(0, file.length - extension.length)}.${digest(bytes)}${extension}`;
}

// Replaces each "{{name}}" in `text` by the name's hashed form; a name the build did not make is
// a broken page, so it stops the layout.
function nameFiles(text, names, where) {
  return text.replace(/\{\{([^}]+)\}\}/g, (_, file) => {
    if (!names.has(file)) throw new Error(`${where} names ${file}, which the build did not make`);
    return names.get(file);
  });
}

export async function layOutSite(built, site, workerTemplate) {
  const contents = new Map();
  for (const file of await listedFiles(built)) contents.set(file, await readFile(join(built, file)));
  for (const file of ENTRY) {
    if (!contents.has(file)) throw new Error(`the build made no ${file}`);
  }

  const names = new Map();
  const laidOut = new Map();
  for (const [file, bytes] of contents) {
    if (ENTRY.includes(file)) continue;
    names.set(file, hashedName(file, bytes));
    laidOut.set(names.get(file), bytes);
  }
  for (const file of ENTRY) laidOut.set(file, Buffer.from(nameFiles(contents.get(file).toString("utf8"), names, file)));

  const stamp = createHash("sha256");
  // In code-unit order, which no locale changes.
  for (const [file, bytes] of [...laidOut].sort(([a], [b]) => (a < b ? -1 : 1))) stamp.update(file).update(bytes);
  // The page is stored as "./", the address every visit opens.
  const offline = [...laidOut.keys()].filter((file) => file !== "index.html" && !INSTALL_ONLY.test(file));
  const stored = ["./", ...offline.sort()];
  const worker = (await readFile(workerTemplate, "utf8"))
    .replace("@BUILD@", stamp.digest("hex").slice(0, 16))
    .replace("@FILES@", JSON.stringify(stored));
  laidOut.set(WORKER, Buffer.from(worker));

  const fresh = `${site}.new`;
  await rm(fresh, { recursive: true, force: true });
  const served = [];
  for (const [file, bytes] of laidOut) {
    const path = join(fresh, file);
    await mkdir(dirname(path), { recursive: true });
    await writeFile(path, bytes);
    served.push(file);
    if (!COMPRESSED.has(extname(file))) continue;
    const brotli = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11,
                                                          [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
    await writeFile(`${path}.br`, brotli);
    await writeFile(`${path}.gz`, gzipSync(bytes, { level: 9 }));
    served.push(`${file}.br`, `${file}.gz`);
  }
  await writeFile(join(fresh, SITE_LIST), served.sort().join("\n") + "\n");
  await rm(site, { recursive: true, force: true });
  await rename(fresh, site);
  return stored;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [built, site] = process.argv.slice(2);
  if (!built || !site) {
    console.error("usage: node web/site.mjs BUILT_FOLDER SITE_FOLDER");
    process.exit(2);
  }
  try {
    await layOutSite(built, site, new URL("service-worker.js", import.meta.url).pathname);
  } catch (error) {
    console.error(`site: ${error.message}`);
    process.exit(1);
  }
}
