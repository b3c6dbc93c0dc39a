// SPDX-License-Identifier: GPL-3.0-or-later
//
// The WebAssembly module under node: the grids it computes are the desktop
// command line's, and it refuses a bad set-up with the desktop's message.
//
// EMITRAX_WEB: the built page (build/web); EMITRAX_BIN: the desktop program;
// EMITRAX_REFERENCE: tests/web/web_reference of the same desktop build.

import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";

const require = createRequire(import.meta.url);
const web = process.env.EMITRAX_WEB;
const desktop = process.env.EMITRAX_BIN;
const reference = process.env.EMITRAX_REFERENCE;
assert.ok(web && desktop && reference, "EMITRAX_WEB, EMITRAX_BIN and EMITRAX_REFERENCE must be set");

const EmitraxModule = require(path.join(path.resolve(web), "emitrax.js"));
// The module is given its code: its own loader would fetch() the file,
// which node's fetch cannot do for a file name.
const module = await EmitraxModule({ wasmBinary: readFileSync(path.join(web, "emitrax.wasm")) });
const applySetup = module.cwrap("emx_apply_setup", "string", ["string"]);
const tick = module.cwrap("emx_tick", null, ["number", "number", "number"]);
const gridCsv = module.cwrap("emx_grid_csv", "string", []);
const restart = module.cwrap("emx_restart", null, []);

const work = mkdtempSync(path.join(tmpdir(), "emitrax-web-"));
process.on("exit", () => rmSync(work, { recursive: true, force: true }));
const desktopEnv = { ...process.env, QT_QPA_PLATFORM: "offscreen" };

// Rows of the grid table; the first is the header.
function rows(csv) {
  return csv.trim().split("\n").map((line) => line.split(","));
}

// Equal tables: the same text, or every number within 1e-12 (relative to
// the larger of 1 and its size). Returns whether the text was the same.
function assertSameGrid(ours, theirs, what) {
  if (ours === theirs) return true;
  const a = rows(ours);
  const b = rows(theirs);
  assert.equal(a.length, b.length, `${what}: rows`);
  assert.deepEqual(a[0], b[0], `${what}: header`);
  for (let r = 1; r < a.length; r++) {
    assert.equal(a[r].length, b[r].length, `${what}: row ${r}`);
    for (let c = 0; c < a[r].length; c++) {
      const x = Number(a[r][c]);
      const y = Number(b[r][c]);
      const tolerance = 1e-12 * Math.max(1, Math.abs(y));
      assert.ok(Math.abs(x - y) <= tolerance, `${what}: row ${r} column ${c}: ${x} against ${y}`);
    }
  }
  return false;
}

const TICKS = 300;
const PRESETS = ["line", "dipole", "circle", "racetrack", "undulator", "bending"];

for (const preset of PRESETS) {
  test(`the ${preset} preset's grid after ${TICKS} ticks is the command line's --grid`, () => {
    restart();
    assert.equal(applySetup(`--trajectory ${preset}\n--wavefronts\n`), "");
    for (let k = 0; k < TICKS; k++) tick(0, 0, 0);
    const ours = gridCsv();
    const file = path.join(work, `${preset}.csv`);
    execFileSync(desktop, ["--trajectory", preset, "--wavefronts", "--ticks", String(TICKS),
      "--grid", file], { env: desktopEnv, stdio: ["ignore", "ignore", "inherit"] });
    const same = assertSameGrid(ours, readFileSync(file, "utf8"), preset);
    console.log(`# ${preset}: ${same ? "bit for bit" : "within 1e-12"}`);
  });
}

test("a charge dragged with the mouse leaves the desktop's grid", () => {
  restart();
  assert.equal(applySetup("--trajectory mouse\n"), "");
  // Held from the start on a fast ellipse, let go for a while, held again.
  const lines = [];
  for (let k = 0; k < TICKS; k++) {
    if (k >= 120 && k < 160) {
      tick(0, 0, 0);
      lines.push("-");
      continue;
    }
    const phase = (2 * Math.PI * (k % 90)) / 90;
    const x = 0.4 * Math.cos(phase);
    const y = 0.25 * Math.sin(phase);
    tick(1, x, y);
    // The shortest text that reads back as the same double.
    lines.push(`${x} ${y}`);
  }
  const setup = path.join(work, "drag.emitrax");
  const ticks = path.join(work, "drag.ticks");
  writeFileSync(setup, "--trajectory mouse\n");
  writeFileSync(ticks, lines.join("\n") + "\n");
  const theirs = execFileSync(reference, [setup, ticks], { encoding: "utf8", maxBuffer: 1 << 28 });
  const ours = gridCsv();
  assert.ok(ours.split("\n").length > 8000);
  const same = assertSameGrid(ours, theirs, "drag");
  console.log(`# drag: ${same ? "bit for bit" : "within 1e-12"}`);
});

// Set-ups the desktop refuses, each with its own kind of fault.
const BAD_SETUPS = [
  ["an unknown option", "--trajectory circle\n--circle-radiuss 0.5\n"],
  ["a value out of range", "--trajectory circle\n--circle-velocity 1.5\n"],
  ["a value that is not a number", "--circle-radius half\n"],
  ["an option that is not a set-up's", "--trajectory circle\n--grid out.csv\n"],
  ["a model too large", "--points 100000\n--lines 100000\n"],
];

for (const [what, text] of BAD_SETUPS) {
  test(`a set-up with ${what} is refused with the desktop's message`, () => {
    restart();
    const before = gridCsv();
    const message = applySetup(text);
    assert.notEqual(message, "", "refused");
    assert.equal(gridCsv(), before, "nothing changed");
    const file = path.join(work, "bad.emitrax");
    writeFileSync(file, text);
    const run = spawnSync(desktop, ["--setup", file, "--ticks", "1", "--grid", path.join(work, "x.csv")],
      { env: desktopEnv, encoding: "utf8" });
    assert.notEqual(run.status, 0, "the desktop refuses it too");
    assert.ok(run.stderr.includes(message), `desktop said ${JSON.stringify(run.stderr)}, the page ${JSON.stringify(message)}`);
  });
}
