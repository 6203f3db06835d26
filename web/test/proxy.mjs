// A forwarding HTTP proxy in front of the game's server, as a host's cache or CDN stands in front
// of the files: it can give every answer a Cache-Control of its own (static hosting's
// "public, max-age=600"), and it counts what crosses it: every byte written to the browser's
// connections, and each answer by path (its status, encoding and body bytes).
import { createServer, request as forward } from "node:http";

export async function startProxy(targetPort, { cacheControl = null } = {}) {
  const answers = [];
  const sockets = new Set();
  let closedBytes = 0;
  const server = createServer((incoming, outgoing) => {
    const upstream = forward({ host: "127.0.0.1", port: targetPort, method: incoming.method, path: incoming.url,
                               headers: incoming.headers }, (answer) => {
      const headers = { ...answer.headers };
      if (cacheControl) headers["cache-control"] = cacheControl;
      outgoing.writeHead(answer.statusCode, headers);
      const entry = { path: incoming.url, status: answer.statusCode, encoding: headers["content-encoding"] || null,
                      bytes: 0 };
      answers.push(entry);
      answer.on("data", (chunk) => { entry.bytes += chunk.length; });
      answer.pipe(outgoing);
    });
    upstream.on("error", () => outgoing.writeHead(502).end());
    incoming.pipe(upstream);
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  await new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(0, "127.0.0.1", done);
  });
  return {
    port: server.address().port,
    answers,
    // Every byte sent to the browser so far, headers included.
    bytesSent: () => closedBytes + [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0),
    reset() {
      answers.length = 0;
      closedBytes = -[...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
    },
    close: () => new Promise((done) => {
      for (const socket of sockets) socket.destroy();
      server.close(done);
    }),
  };
}
