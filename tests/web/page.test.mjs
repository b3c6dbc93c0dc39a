// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core. The page is served from EMITRAX_WEB by a small static
// server here, as any static host would serve it.
//
// EMITRAX_WEB: the built page; EMITRAX_REFERENCE: the desktop's
// tests/web/web_reference; CHROMIUM (default /usr/bin/chromium);
// EMITRAX_SHOTS: a folder for screenshots (none when unset).

import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, writeFileSync, readdirSync, rmSync, mkdirSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { decodePng } from "./png.mjs";

const web = path.resolve(process.env.EMITRAX_WEB || "build/web");
const reference = process.env.EMITRAX_REFERENCE;
const shots = process.env.EMITRAX_SHOTS;
if (shots) mkdirSync(shots, { recursive: true });
const work = mkdtempSync(path.join(tmpdir(), "emitrax-page-"));

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".svg": "image/svg+xml" };
let server;
let origin;
let browser;
// Requests for anything but the page's own files.
const foreign = [];

before(async () => {
  server = createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname.replace(/^\/$/, "/index.html");
    try {
      const body = readFileSync(path.join(web, path.normalize(name)));
      response.writeHead(200, { "Content-Type": TYPES[path.extname(name)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  origin = `http://127.0.0.1:${server.address().port}`;
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--lang=en-US"],
  });
});

after(async () => {
  await browser?.close();
  server?.close();
  rmSync(work, { recursive: true, force: true });
});

// A fresh page of the given size, loaded, with its console errors collected.
async function openPage(width, height, { hash = "", language = "en-US", touch = false } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("request", (r) => { if (!r.url().startsWith(origin) && !r.url().startsWith("data:") && !r.url().startsWith("blob:")) foreign.push(r.url()); });
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, "languages", { get: () => [l] });
    Object.defineProperty(navigator, "language", { get: () => l });
  }, language);
  await page.goto(origin + "/index.html" + hash, { waitUntil: "load" });
  await page.waitForFunction(() => window.emitrax && window.emitrax.page.frames > 2);
  return { page, errors };
}

// The plot's pixels: how many differ from the background, and a digest.
async function plotPixels(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById("plot");
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let lit = 0;
    let digest = 0;
    for (let k = 0; k < data.length; k += 4) {
      if (data[k] !== data[0] || data[k + 1] !== data[1] || data[k + 2] !== data[2]) lit++;
      digest = (digest * 31 + data[k] + 3 * data[k + 1] + 7 * data[k + 2]) >>> 0;
    }
    return { lit, total: data.length / 4, digest };
  });
}

async function shot(page, name) {
  if (shots) await page.screenshot({ path: path.join(shots, name + ".png") });
}

// The charge's position, CSS pixels of the page.
async function chargeOnPage(page) {
  return page.evaluate(() => {
    const { api } = window.emitrax;
    const p = window.emitrax.toPixel(api.value(3), api.value(4));
    const r = document.getElementById("plot").getBoundingClientRect();
    return { x: r.left + p.x, y: r.top + p.y };
  });
}

test("the page loads with no console error and animates the circle's field lines", async () => {
  const { page, errors } = await openPage(1280, 720);
  const first = await plotPixels(page);
  await page.waitForFunction((n) => window.emitrax.page.frames > n + 20, {}, await page.evaluate(() => window.emitrax.page.frames));
  const second = await plotPixels(page);
  assert.notEqual(first.digest, second.digest, "two frames differ");
  // Forty field lines across the plot light a few per cent of its pixels.
  assert.ok(second.lit > 0.005 * second.total, `field lines drawn: ${second.lit} of ${second.total}`);
  assert.match(await page.$eval("#readout-model", (e) => e.textContent), /Circle/);
  await shot(page, "circle-dark-1280x720");
  await page.select("#scheme", "light");
  await page.waitForFunction(() => !window.emitrax.page.dirty);
  await shot(page, "circle-light-1280x720");
  assert.deepEqual(errors, []);
  assert.deepEqual(foreign, [], "nothing is fetched from elsewhere");
  await page.close();
});

test("a pointer drag on the charge moves it and emits a kink", async () => {
  const { page, errors } = await openPage(1280, 720);
  await page.select("#trajectory", "mouse");
  await page.waitForFunction(() => window.emitrax.api.value(5) > 5);
  const start = await page.evaluate(() => [window.emitrax.api.value(3), window.emitrax.api.value(4)]);
  const at = await chargeOnPage(page);
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  for (let k = 1; k <= 40; k++) {
    await page.mouse.move(at.x + 6 * k, at.y - 3 * k);
    await new Promise((r) => setTimeout(r, 16));
  }
  await new Promise((r) => setTimeout(r, 300));
  await page.mouse.up();
  await page.waitForFunction(() => window.emitrax.api.value(5) > 100);
  const end = await page.evaluate(() => [window.emitrax.api.value(3), window.emitrax.api.value(4)]);
  assert.ok(end[0] > start[0] + 0.1 && end[1] > start[1] + 0.05, `moved from ${start} to ${end}`);
  // A kink: along one field line the emission directions of the nodes differ.
  const spread = await page.evaluate(() => {
    const rows = window.emitrax.api.gridCsv().trim().split("\n").slice(1).map((l) => l.split(",").map(Number));
    let largest = 0;
    const byColumn = new Map();
    for (const r of rows) {
      const angles = byColumn.get(r[1]) || [];
      angles.push(r[4]);
      byColumn.set(r[1], angles);
    }
    for (const angles of byColumn.values()) largest = Math.max(largest, Math.max(...angles) - Math.min(...angles));
    return largest;
  });
  assert.ok(spread > 0.05, `emission directions along a line differ by ${spread} rad`);
  await shot(page, "drag-dark-1280x720");
  assert.deepEqual(errors, []);
  await page.close();
});

test("on a tablet a finger drags the charge, and two fingers zoom", async () => {
  const { page, errors } = await openPage(1024, 768, { touch: true });
  await page.select("#trajectory", "mouse");
  await page.waitForFunction(() => window.emitrax.api.value(5) > 5);
  const at = await chargeOnPage(page);
  await page.touchscreen.touchStart(at.x, at.y);
  for (let k = 1; k <= 30; k++) {
    await page.touchscreen.touchMove(at.x - 5 * k, at.y + 4 * k);
    await new Promise((r) => setTimeout(r, 16));
  }
  await new Promise((r) => setTimeout(r, 300));
  await page.touchscreen.touchEnd();
  const end = await page.evaluate(() => [window.emitrax.api.value(3), window.emitrax.api.value(4)]);
  assert.ok(end[0] < -0.1 && end[1] < -0.05, `the charge followed the finger to ${end}`);
  // Two fingers moving apart magnify the plot.
  const zoom = await page.evaluate(() => window.emitrax.api.value(2));
  const session = await page.createCDPSession();
  const fingers = (d) => [{ x: 300 - d, y: 500, id: 1 }, { x: 300 + d, y: 500, id: 2 }];
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: fingers(40) });
  for (let d = 50; d <= 120; d += 10) {
    await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: fingers(d) });
  }
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  const zoomed = await page.evaluate(() => window.emitrax.api.value(2));
  assert.ok(zoomed > 2 * zoom, `zoom ${zoom} became ${zoomed}`);
  assert.deepEqual(errors, []);
  await page.close();
});

test("the trajectory form changes the path, and a refused value says why", async () => {
  const { page, errors } = await openPage(1280, 720);
  const radius = "#params input[name='--circle-radius']";
  assert.ok(await page.$(radius), "the circle's radius is in the form");
  await page.click(radius, { clickCount: 3 });
  await page.type(radius, "0.25");
  await page.click("#params button[type=submit]");
  await page.waitForFunction(() => window.emitrax.api.value(5) > 30);
  const r = await page.evaluate(() => Math.hypot(window.emitrax.api.value(3), window.emitrax.api.value(4)));
  assert.ok(Math.abs(r - 0.25) < 0.01, `the charge circles at ${r}`);
  assert.match(await page.evaluate(() => window.emitrax.api.setupText()), /--circle-radius 0.25\n/);
  await page.click(radius, { clickCount: 3 });
  await page.type(radius, "lots");
  await page.click("#params button[type=submit]");
  assert.match(await page.$eval("#message", (e) => e.textContent), /circle-radius/);
  assert.match(await page.evaluate(() => window.emitrax.api.setupText()), /--circle-radius 0.25\n/);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a shared link opens the same set-up", async () => {
  const { page, errors } = await openPage(1280, 720);
  await page.select("#trajectory", "dipole");
  await page.select("#scheme", "light");
  await page.click("#view-menu summary");
  await page.click("input[data-option='--wavefronts']");
  await page.click("#share");
  const link = page.url();
  assert.match(link, /#setup=/);
  // The page says where the link went (headless, the clipboard may refuse).
  assert.match(await page.$eval("#message", (e) => e.textContent), /^The link to this set-up is in the address bar/);
  // A damaged link is refused with a message, the page keeps running.
  const damaged = await openPage(800, 600, { hash: "#setup=%E0%A4%A" });
  assert.equal(await damaged.page.$eval("#message", (e) => e.textContent),
    "The link's set-up is damaged: it cannot be read.");
  assert.deepEqual(damaged.errors, []);
  await damaged.page.close();
  const setup = await page.evaluate(() => window.emitrax.api.setupText());
  const opened = await openPage(1024, 600, { hash: new URL(link).hash });
  assert.equal(await opened.page.evaluate(() => window.emitrax.api.setupText()), setup);
  assert.equal(await opened.page.$eval("#trajectory", (e) => e.value), "dipole");
  assert.ok(await opened.page.$eval("input[data-option='--wavefronts']", (e) => e.checked));
  assert.deepEqual(errors, []);
  assert.deepEqual(opened.errors, []);
  await page.close();
  await opened.page.close();
});

test("the page speaks the browser's language, from the window's translations", async () => {
  const { page, errors } = await openPage(800, 600, { language: "de-DE" });
  assert.equal(await page.$eval("#reset", (e) => e.textContent), "Zurücksetzen");
  assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
  // The page's own texts, the parameters' captions and the status bar's
  // sentences are German too; the numbers keep their decimal point.
  assert.equal(await page.$eval("#share", (e) => e.textContent), "Link teilen");
  const captions = await page.$$eval("#params label", (all) => all.map((e) => e.textContent));
  assert.deepEqual(captions, ["Geschwindigkeit Teilchen/Welle", "Kreisradius (Modelleinheiten)"]);
  assert.match(await page.$eval("#readout-time", (e) => e.textContent),
    /^t \d+ Zeitschritte = \d+\.\d\d Lichtlaufzeiten$/);
  assert.equal(await page.$eval("#readout-model", (e) => e.textContent), "Kreis, Modell 200 x 40");
  assert.equal(await page.$eval("#readout-zoom", (e) => e.textContent), "Zoom x 1.00");
  await shot(page, "circle-de-800x600");
  assert.deepEqual(errors, []);
  await page.close();
});

test("keys run, pause, step and reset as in the window", async () => {
  const { page } = await openPage(1280, 720);
  await page.focus("#plot");
  await page.keyboard.press("Space");
  assert.equal(await page.evaluate(() => window.emitrax.page.running), false);
  const t = await page.evaluate(() => window.emitrax.api.value(5));
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.evaluate(() => window.emitrax.api.value(5)), t + 1);
  await page.keyboard.press("r");
  assert.equal(await page.evaluate(() => window.emitrax.api.value(5)), 0);
  await page.keyboard.press("Space");
  assert.equal(await page.evaluate(() => window.emitrax.page.running), true);
  await page.close();
});

test("the PNG download has the desktop's pixels for the same set-up", { skip: !reference }, async () => {
  const { page } = await openPage(1280, 720);
  const setup = "--trajectory circle\n--wavefronts\n--node-points\n--scheme light\n--plot-zoom 1.5\n";
  const ticks = 137;
  const size = await page.evaluate((text, n) => {
    const { api } = window.emitrax;
    window.emitrax.setRunning(false);
    if (api.applySetup(text) !== "") throw new Error("refused");
    for (let k = 0; k < n; k++) api.tick(0, 0, 0);
    window.emitrax.page.dirty = true;
    const c = document.getElementById("plot");
    return { width: c.width, height: c.height };
  }, setup, ticks);
  await page.waitForFunction(() => !window.emitrax.page.dirty);
  const downloads = path.join(work, "downloads");
  mkdirSync(downloads, { recursive: true });
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await page.click("#png");
  for (let k = 0; k < 100 && !readdirSync(downloads).includes("emitrax.png"); k++) {
    await new Promise((r) => setTimeout(r, 50));
  }
  const png = decodePng(readFileSync(path.join(downloads, "emitrax.png")));
  assert.equal(png.width, size.width);
  assert.equal(png.height, size.height);
  const setupFile = path.join(work, "pixels.emitrax");
  const tickFile = path.join(work, "pixels.ticks");
  const frameFile = path.join(work, "pixels.rgba");
  writeFileSync(setupFile, setup);
  writeFileSync(tickFile, "-\n".repeat(ticks));
  execFileSync(reference, [setupFile, tickFile, String(size.width), String(size.height), frameFile],
    { stdio: ["ignore", "ignore", "inherit"], maxBuffer: 1 << 28 });
  const desktop = readFileSync(frameFile);
  let differing = 0;
  for (let k = 0; k < desktop.length; k += 4) {
    if (desktop[k] !== png.rgba[k] || desktop[k + 1] !== png.rgba[k + 1] ||
        desktop[k + 2] !== png.rgba[k + 2] || desktop[k + 3] !== png.rgba[k + 3]) differing++;
  }
  console.log(`# pixels: ${differing} of ${desktop.length / 4} differ (${size.width}x${size.height})`);
  assert.equal(differing, 0);
  await page.close();
});

// Frames drawn over 5 s of requestAnimationFrame, ticking every frame.
async function frameRate(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const { page: state } = window.emitrax;
    const startFrames = state.frames;
    const startTicks = window.emitrax.api.value(5);
    const t0 = performance.now();
    setTimeout(() => {
      const seconds = (performance.now() - t0) / 1000;
      resolve({ fps: (state.frames - startFrames) / seconds,
        tps: (window.emitrax.api.value(5) - startTicks) / seconds });
    }, 5000);
  }));
}

// The median time of one tick and one frame of Width x Height, ms, as the
// desktop's bench_render measures its tick and frame.
async function tickAndFrame(page, width, height) {
  return page.evaluate((w, h) => {
    const { api } = window.emitrax;
    const times = [];
    for (let k = 0; k < 61; k++) {
      const t0 = performance.now();
      api.tick(0, 0, 0);
      api.draw(w, h);
      times.push(performance.now() - t0);
    }
    times.sort((a, b) => a - b);
    return times[30];
  }, width, height);
}

test("frame rate at 1280 x 720, the default and the Large model", async () => {
  // The plot itself 1280 x 720: the window around it taller by the toolbars.
  const { page } = await openPage(1280, 720);
  const plotHeight = await page.$eval("#plot", (c) => c.height);
  await page.setViewport({ width: 1280, height: 720 + (720 - plotHeight) });
  await page.waitForFunction(() => document.getElementById("plot").height === 720);
  const medium = await frameRate(page);
  await page.evaluate(() => window.emitrax.setRunning(false));
  const mediumMs = await tickAndFrame(page, 1280, 720);
  await page.evaluate(() => window.emitrax.setRunning(true));
  await page.select("#model", "large");
  await page.waitForFunction(() => /400/.test(document.getElementById("readout-model").textContent));
  const large = await frameRate(page);
  await page.evaluate(() => window.emitrax.setRunning(false));
  const largeMs = await tickAndFrame(page, 1280, 720);
  const plot = await page.$eval("#plot", (c) => `${c.width}x${c.height}`);
  console.log(`# plot ${plot}: fps default ${medium.fps.toFixed(1)} (ticks/s ${medium.tps.toFixed(1)}), ` +
    `Large ${large.fps.toFixed(1)} (ticks/s ${large.tps.toFixed(1)}); tick+frame 1280x720 ` +
    `default ${mediumMs.toFixed(2)} ms, Large ${largeMs.toFixed(2)} ms`);
  // The loop draws what it ticks: every frame drawn follows a tick.
  assert.ok(medium.fps > 0 && large.fps > 0);
  await page.close();
});

test("narrow and tablet windows", { skip: !shots }, async () => {
  for (const [w, h, touch] of [[800, 600, false], [1024, 768, true], [768, 1024, true]]) {
    const { page, errors } = await openPage(w, h, { touch });
    await page.click("#pattern-toggle");
    await new Promise((r) => setTimeout(r, 500));
    await shot(page, `circle-${w}x${h}`);
    assert.deepEqual(errors, []);
    await page.close();
  }
});
