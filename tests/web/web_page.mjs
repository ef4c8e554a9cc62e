// What the browser scripts share: a static server for a build folder on 127.0.0.1, the headless
// Chromium they all run (software WebGL), and a page's animation frames counted.
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

import { chromium } from "playwright-core";

export const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};

// Resolves to the listening server; its port is server.address().port.
export function serve(folder) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = url.pathname === "/" ? "index.html" : decodeURIComponent(url.pathname.slice(1));
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || name.includes("..")) {
      response.writeHead(403);
      response.end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

export function launchChromium({ executablePath = "/usr/bin/chromium", extraArgs = [], timeout } = {}) {
  const args = ["--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", ...extraArgs];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");
  }
  return chromium.launch({ executablePath, args, ...(timeout === undefined ? {} : { timeout }) });
}

export async function framesPerSecond(page, seconds) {
  return page.evaluate((ms) => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    function tick(now) {
      frames += 1;
      if (now - start < ms) {
        requestAnimationFrame(tick);
      } else {
        resolve((frames * 1000) / (now - start));
      }
    }
    requestAnimationFrame(tick);
  }), seconds * 1000);
}
