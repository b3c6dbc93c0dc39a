// SPDX-License-Identifier: GPL-3.0-or-later
//
// The page of the browser edition: the controls, the pointer and the frame
// loop. Everything it shows comes from the module (emitrax.js), which runs
// the program's own simulation, set-up files and drawing; this script only
// passes on what the user does.
"use strict";

// --- Texts: the window's captions, translated by the window's translations.
const LANGUAGE = (() => {
  for (const wanted of navigator.languages || [navigator.language || "en"]) {
    const code = String(wanted).slice(0, 2).toLowerCase();
    if (code === "en") return "en";
    if (typeof EMITRAX_STRINGS !== "undefined" && EMITRAX_STRINGS[code]) return code;
  }
  return "en";
})();

// The window's translation of a caption, its mnemonic "&" taken out ("&&"
// stays one "&").
function translated(text) {
  const table = typeof EMITRAX_STRINGS !== "undefined" ? EMITRAX_STRINGS[LANGUAGE] : undefined;
  const shown = (table && table[text]) || text;
  return shown.replace(/&&/g, "\u0001").replace(/&/g, "").replace(/\u0001/g, "&");
}

// A caption as a button or menu shows it: without a trailing "..." or unit in
// brackets.
function tr(text) {
  return translated(text).replace(/\.\.\.?$/, "").replace(/\s*\([^)]*\)$/, "").trim();
}

// Marks a caption for the texts' export (web/export-strings.py) where it is
// translated later, by tr() or trf().
const N_ = (text) => text;

// A translated text as it stands (its unit in brackets kept, lines joined),
// with %1, %2, ... replaced by the arguments: numbers keep their decimal
// point in every language.
function trf(text, ...args) {
  const shown = translated(text).replace(/\s*\n\s*/g, " ");
  return shown.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= args.length ? String(args[n - 1]) : whole));
}

const $ = (id) => document.getElementById(id);

const page = {
  module: null,
  options: [],        // the setup options of the option table
  running: true,
  interval: 1,        // ms between ticks; 1 = one tick per frame
  lastTick: 0,
  dirty: true,        // the frame must be drawn again
  held: false,        // the charge is held with a pointer
  cursor: { x: 0, y: 0 },     // model point of the holding pointer
  pointers: new Map(),        // pointer id -> last pixel position (CSS pixels)
  pan: null,                  // the view and pointer where a pan or pinch started
  frames: 0,                  // frames drawn, for the tests' frame rate
  showPattern: false,
  lastError: "",
};

// --- The module's functions.
let api = null;
function bind(module) {
  const c = (name, ret, args) => module.cwrap(name, ret, args);
  api = {
    restart: c("emx_restart", null, []),
    applySetup: c("emx_apply_setup", "string", ["string"]),
    setupText: c("emx_setup_text", "string", []),
    tick: c("emx_tick", null, ["number", "number", "number"]),
    reset: c("emx_reset", null, []),
    draw: c("emx_draw", "number", ["number", "number"]),
    setView: c("emx_set_view", null, ["number", "number", "number"]),
    value: c("emx_value", "number", ["number"]),
    setSwitch: c("emx_set_switch", "number", ["string", "number"]),
    setInterval: c("emx_set_interval", null, ["number"]),
    readouts: c("emx_readouts", "string", []),
    pattern: c("emx_pattern", "string", []),
    options: c("emx_options", "string", []),
    gridCsv: c("emx_grid_csv", "string", []),
  };
}

// --- Set-ups: the text of a setup file, one option per line.
function setupLines(text) {
  const map = new Map();
  for (const raw of text.split("\n")) {
    const line = raw.trim();
    if (!line || line.startsWith("#")) continue;
    const space = line.indexOf(" ");
    if (space < 0) map.set(line, null);
    else map.set(line.slice(0, space), line.slice(space + 1).trim());
  }
  return map;
}

function setupText(map) {
  let out = "";
  for (const [name, value] of map) out += value === null ? `${name}\n` : `${name} ${value}\n`;
  return out;
}

// Applies a set-up text; a refusal shows the module's message and changes
// nothing. Returns true when applied.
function applySetup(text, where) {
  const message = api.applySetup(text);
  if (message) {
    showMessage(where ? `${where}: ${message}` : message);
    return false;
  }
  showMessage("");
  afterSetup();
  return true;
}

// The current set-up with some options changed (a null value removes a
// switch, undefined adds one).
function applyChanged(changes) {
  const map = setupLines(api.setupText());
  for (const [name, value] of Object.entries(changes)) {
    if (value === null) map.delete(name);
    else map.set(name, value === undefined ? null : String(value));
  }
  return applySetup(setupText(map));
}

// Another trajectory, with its parameters as they were last set (the
// set-up holds those of the trajectory in use only).
function chooseTrajectory(word) {
  const changes = { "--trajectory": word };
  for (const option of page.options) {
    if (option.owner && option.owner !== word) changes[option.name] = null;
  }
  return applyChanged(changes);
}

function currentSetup() {
  return setupLines(api.setupText());
}

// --- Controls.
function optionNamed(name) {
  return page.options.find((o) => o.name === name);
}

function fillSelect(select, words, labels) {
  select.textContent = "";
  words.forEach((word, k) => {
    const item = document.createElement("option");
    item.value = word;
    item.textContent = labels[k];
    select.append(item);
  });
}

const TRAJECTORY_CAPTIONS = {
  mouse: N_("by Mouse"), line: N_("Line"), dipole: N_("Dipole Oscillation"), circle: N_("Circle"),
  racetrack: N_("Racetrack"), undulator: N_("Undulator"), bending: N_("Bending Magnet"),
};
const SIZE_CAPTIONS = { small: N_("Small"), medium: N_("Medium"), large: N_("Large") };
// The trajectory's name in the status bar, as the window's status bar says it.
const KIND_NAMES = {
  mouse: N_("Mouse"), line: N_("Line"), dipole: N_("Dipole"), circle: N_("Circle"),
  racetrack: N_("Racetrack"), undulator: N_("Undulator"), bending: N_("Bending"),
};
// The parameters' captions, as the window's dialogs have them (the
// undulator's two lengths in model units, which its calculator shows in cm
// and m).
const PARAMETER_CAPTIONS = {
  "--points": N_("Number of Field Points\nper Field Line"),
  "--lines": N_("Number of Field Lines"),
  "--node-interval": N_("Ticks between Node Points\n(wavefronts)"),
  "--line-velocity": N_("Particle Velocity/wave velocity"),
  "--line-start": N_("Start Position x (model units)"),
  "--line-stop": N_("Stop Position x (model units)"),
  "--dipole-velocity": N_("Maximum Velocity/wave velocity"),
  "--dipole-amplitude": N_("Oscillation Amplitude A, half the swing (model units)"),
  "--circle-velocity": N_("Particle Velocity/wave velocity"),
  "--circle-radius": N_("Circle Radius (model units)"),
  "--racetrack-velocity": N_("Particle Velocity/wave velocity"),
  "--racetrack-radius": N_("Bending Radius (model units)"),
  "--racetrack-straight": N_("Straight Section (model units)"),
  "--bending-velocity": N_("Particle Velocity/wave velocity"),
  "--bending-radius": N_("Bending Radius (model units)"),
  "--bending-angle": N_("Bending Angle (degree)"),
  "--undulator-beta": N_("Electron Velocity/Light velocity"),
  "--undulator-period": N_("Undulator Period (model units)"),
  "--undulator-periods": N_("Number of Periods : N"),
  "--undulator-k": N_("K-Parameter"),
  "--undulator-amplitude": N_("Wiggle Height, crest to trough (model units)"),
};
const SCHEME_CAPTIONS = { dark: N_("Dark"), light: N_("Light") };
// The switches of View > Field Plot and of the physical model, as the
// window's menu names them. Those starting "--no-" are on while unchecked.
const LAYER_SWITCHES = [
  ["--no-field-lines", N_("Plot Electric Field Lines")],
  ["--wavefronts", N_("Plot Wavefront")],
  ["--node-points", N_("Plot Node Points")],
];
const PHYSICS_SWITCHES = [
  ["--no-aberration", N_("Light Aberration")],
  ["--no-thomas-precession", N_("Thomas Precession")],
  ["--no-track-emission", N_("Track Emission Point")],
];

function buildControls() {
  $("run").addEventListener("click", () => setRunning(!page.running));
  $("step").textContent = tr("&Step");
  $("step").title = tr("Step one tick (Right arrow)");
  $("step").addEventListener("click", step);
  $("reset").textContent = tr("Reset");
  $("reset").title = tr("Reset") + " (R)";
  $("reset").addEventListener("click", reset);

  const interval = optionNamed("--interval");
  const slider = $("interval");
  slider.min = interval.min;
  slider.max = Math.min(interval.max, 200);
  $("speed-label").textContent = tr("WaveSpeed");
  slider.setAttribute("aria-label", tr("WaveSpeed"));
  // Right is fast: the slider runs from the longest interval to the shortest.
  slider.addEventListener("input", () => {
    const ms = Number(slider.max) + Number(slider.min) - Number(slider.value);
    page.interval = ms;
    api.setInterval(ms);
  });

  const trajectory = optionNamed("--trajectory");
  const words = trajectory.value.split("|");
  fillSelect($("trajectory"), words, words.map((w) => tr(TRAJECTORY_CAPTIONS[w] || w)));
  $("trajectory").setAttribute("aria-label", tr("Trajectory"));
  $("trajectory").addEventListener("change", () => chooseTrajectory($("trajectory").value));

  const sizes = optionNamed("--size").value.split("|");
  fillSelect($("model"), sizes.concat(["custom"]),
    sizes.map((w) => tr(SIZE_CAPTIONS[w] || w)).concat([tr("Custom")]));
  $("model").setAttribute("aria-label", tr("Model Size"));
  $("model").addEventListener("change", () => {
    if ($("model").value === "custom") {
      buildParameterForm(currentSetup());
      return;
    }
    // The preset's sizes replace the ones in the set-up.
    applyChanged({ "--size": $("model").value, "--points": null, "--lines": null,
      "--node-interval": null });
  });

  const schemes = optionNamed("--scheme").value.split("|");
  fillSelect($("scheme"), schemes, schemes.map((w) => tr(SCHEME_CAPTIONS[w] || w)));
  $("scheme").setAttribute("aria-label", tr("Colour Scheme"));
  $("scheme").addEventListener("change", () => {
    api.setSwitch("--scheme", $("scheme").value === "light" ? 1 : 0);
    showScheme();
    page.dirty = true;
  });

  $("view-title").textContent = tr("Field Plot");
  $("physics-title").textContent = tr("Physical Model");
  for (const [list, switches] of [["layers", LAYER_SWITCHES], ["physics", PHYSICS_SWITCHES]]) {
    for (const [name, caption] of switches) {
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.dataset.option = name;
      box.addEventListener("change", () => {
        const on = name.startsWith("--no-") ? !box.checked : box.checked;
        api.setSwitch(name, on ? 1 : 0);
        page.dirty = true;
      });
      label.append(box, " " + tr(caption));
      label.title = optionNamed(name) ? optionNamed(name).help : "";
      $(list).append(label);
    }
  }

  $("pattern-toggle").textContent = tr("Show Power Pattern");
  $("pattern-toggle").addEventListener("click", () => {
    page.showPattern = !page.showPattern;
    $("pattern-toggle").setAttribute("aria-pressed", String(page.showPattern));
    $("pattern").hidden = !page.showPattern;
    drawPattern();
  });
  $("pattern").setAttribute("aria-label", tr("Show Power Pattern"));

  $("open").textContent = tr("&Open Setup...");
  $("open").addEventListener("click", () => $("open-file").click());
  $("open-file").addEventListener("change", openSetupFile);
  $("save").textContent = tr("&Save Setup...");
  $("save").addEventListener("click", saveSetup);
  $("share").textContent = tr("Share link");
  $("share").addEventListener("click", shareLink);
  $("png").textContent = tr("Export Image...");
  $("png").addEventListener("click", downloadPng);
  $("plot").setAttribute("aria-label", tr("Field Plot"));
  document.addEventListener("keydown", onKey);
}

// The controls show the state the module is in after a set-up.
function afterSetup() {
  const setup = currentSetup();
  $("trajectory").value = setup.get("--trajectory") || "mouse";
  const size = [["small", 100, 20], ["medium", 200, 40], ["large", 400, 40]]
    .find(([, p, l]) => Number(setup.get("--points")) === p && Number(setup.get("--lines")) === l);
  $("model").value = size ? size[0] : "custom";
  $("scheme").value = setup.get("--scheme") || "dark";
  for (const box of document.querySelectorAll("input[data-option]")) {
    const name = box.dataset.option;
    const present = setup.has(name);
    box.checked = name.startsWith("--no-") ? !present : present;
  }
  page.interval = api.value(6);
  const slider = $("interval");
  slider.value = Number(slider.max) + Number(slider.min) - page.interval;
  buildParameterForm(setup);
  showScheme();
  page.dirty = true;
  showReadouts();
  drawPattern();
}

function showScheme() {
  document.body.classList.toggle("light", $("scheme").value === "light");
}

// The parameters of the chosen trajectory, a field each, with the option
// table's ranges, units and help; with a custom model size, its sizes too.
const SIZE_OPTIONS = ["--points", "--lines", "--node-interval"];
function buildParameterForm(setup) {
  const form = $("params");
  form.textContent = "";
  const kind = setup.get("--trajectory");
  const custom = $("model").value === "custom";
  const rows = page.options.filter((o) => (o.owner === kind || custom && SIZE_OPTIONS.includes(o.name)) &&
    (o.kind === "real" || o.kind === "integer"));
  if (rows.length === 0) return;
  for (const option of rows) {
    const label = document.createElement("label");
    const input = document.createElement("input");
    input.type = "text";
    input.inputMode = "decimal";
    input.name = option.name;
    input.value = setup.get(option.name) ?? option.default ?? "";
    input.title = `${option.help}: ${option.accepted}`;
    input.setAttribute("aria-label", option.help);
    const caption = PARAMETER_CAPTIONS[option.name];
    const unit = option.unit ? ` (${option.unit})` : "";
    label.append(caption ? trf(caption) : option.name.replace(/^--/, "") + unit, input);
    form.append(label);
  }
  const ok = document.createElement("button");
  ok.type = "submit";
  ok.textContent = tr("OK");
  form.append(ok);
}

function onParameters(event) {
  event.preventDefault();
  const changes = {};
  for (const input of $("params").querySelectorAll("input[name]")) changes[input.name] = input.value.trim();
  applyChanged(changes);
}

function setRunning(on) {
  page.running = on;
  $("run").textContent = on ? tr("&Pause") : tr("&Run");
  $("run").title = on ? tr("Pause Simulation (Space)") : tr("Run Simulation (Space)");
  $("run").setAttribute("aria-pressed", String(on));
}

function step() {
  setRunning(false);
  tick();
}

function reset() {
  api.reset();
  page.dirty = true;
  showReadouts();
  drawPattern();
}

function tick() {
  api.tick(page.held ? 1 : 0, page.cursor.x, page.cursor.y);
  page.dirty = true;
  showReadouts();
  drawPattern();
}

function onKey(event) {
  const target = event.target;
  if (target && (target.tagName === "INPUT" && target.type !== "checkbox" && target.type !== "range" ||
      target.tagName === "SELECT" || target.tagName === "TEXTAREA")) return;
  if (event.key === " ") {
    setRunning(!page.running);
  } else if (event.key === "r" || event.key === "R") {
    reset();
  } else if (event.key === "ArrowRight") {
    step();
  } else {
    return;
  }
  event.preventDefault();
}

function showMessage(text) {
  $("message").textContent = text;
  page.lastError = text;
}

function showReadouts() {
  const r = JSON.parse(api.readouts());
  $("readout-speed").textContent = r.speed;
  $("readout-time").textContent = trf(N_("t %1 ticks = %2 light crossings"), r.ticks, r.crossings);
  $("readout-model").textContent =
    trf(N_("%1, model %2 x %3"), trf(KIND_NAMES[r.kind] || r.kind), r.points, r.lines);
  $("readout-zoom").textContent = r.magnification ? trf(N_("zoom x %1"), r.magnification) : trf(N_("zoom -"));
}

// --- Files and links.
function download(name, blob) {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

function saveSetup() {
  download("emitrax.emitrax", new Blob([api.setupText()], { type: "text/plain" }));
}

// Setup files above this are not set-ups (the module refuses them too).
const SETUP_MAX_BYTES = 64 * 1024;

function openSetupFile() {
  const file = $("open-file").files[0];
  $("open-file").value = "";
  if (!file) return;
  if (file.size > SETUP_MAX_BYTES) {
    showMessage(trf(N_("%1: larger than %2 KiB, which no set-up file is"), file.name, SETUP_MAX_BYTES / 1024));
    return;
  }
  file.text().then((text) => applySetup(text, file.name));
}

// The set-up in the address: the options without comments, so that the
// link opens this picture, running.
function setupLink() {
  const lines = api.setupText().split("\n").map((l) => l.trim()).filter((l) => l && !l.startsWith("#"));
  const url = new URL(location.href);
  url.hash = "setup=" + encodeURIComponent(lines.join("\n"));
  return url.toString();
}

function shareLink() {
  const link = setupLink();
  history.replaceState(null, "", link);
  // The address bar always has it; the clipboard only where the browser
  // allows the page to write there.
  const inAddress = trf(N_("The link to this set-up is in the address bar."));
  showMessage(inAddress);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(link).then(
      () => showMessage(trf(N_("The link to this set-up is in the address bar and on the clipboard."))),
      () => {});
  }
}

function setupFromAddress() {
  const match = /^#setup=(.*)$/s.exec(location.hash);
  if (!match) return;
  let text;
  try {
    text = decodeURIComponent(match[1]);
  } catch (e) {
    showMessage(trf(N_("The link's set-up is damaged: it cannot be read.")));
    return;
  }
  applySetup(text);
}

function downloadPng() {
  $("plot").toBlob((blob) => download("emitrax.png", blob), "image/png");
}

// --- The plot: pixels of the canvas and model points.
function canvasSize() {
  const canvas = $("plot");
  const ratio = window.devicePixelRatio || 1;
  const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
    page.dirty = true;
  }
  return { width, height, ratio };
}

function view() {
  return { x: api.value(0), y: api.value(1), zoom: api.value(2) };
}

// The model point at a CSS pixel of the canvas, as the module's frame maps them.
function toModel(px, py) {
  const { width, height, ratio } = canvasSize();
  const v = view();
  const aspect = height / Math.max(width, 1);
  const x = v.x - 1 / v.zoom + (px * ratio) / (width * v.zoom / 2);
  const y = v.y - aspect / v.zoom + ((height - 1) - py * ratio) / (height * v.zoom / (2 * aspect));
  return { x, y };
}

function toPixel(mx, my) {
  const { width, height, ratio } = canvasSize();
  const v = view();
  const aspect = height / Math.max(width, 1);
  const px = (mx - (v.x - 1 / v.zoom)) * (width * v.zoom / 2);
  const py = (height - 1) - (my - (v.y - aspect / v.zoom)) * (height * v.zoom / (2 * aspect));
  return { x: px / ratio, y: py / ratio };
}

function overCharge(px, py) {
  const p = toPixel(api.value(3), api.value(4));
  return Math.hypot(p.x - px, p.y - py) <= 12;
}

function localPoint(event) {
  const rect = $("plot").getBoundingClientRect();
  return { x: event.clientX - rect.left, y: event.clientY - rect.top };
}

function startGesture() {
  const points = [...page.pointers.values()];
  const v = view();
  if (points.length === 1) {
    page.pan = { view: v, from: points[0] };
  } else if (points.length >= 2) {
    const [a, b] = points;
    page.pan = { view: v, distance: Math.hypot(a.x - b.x, a.y - b.y) || 1,
      centre: { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 } };
  }
}

function onPointerDown(event) {
  const canvas = $("plot");
  canvas.focus();
  canvas.setPointerCapture(event.pointerId);
  const p = localPoint(event);
  page.pointers.set(event.pointerId, p);
  if (page.pointers.size === 1 && overCharge(p.x, p.y) && $("trajectory").value === "mouse") {
    page.held = true;
    page.cursor = toModel(p.x, p.y);
    page.pan = null;
    return;
  }
  page.held = false;
  startGesture();
}

function onPointerMove(event) {
  const p = localPoint(event);
  const canvas = $("plot");
  if (!page.pointers.has(event.pointerId)) {
    canvas.classList.toggle("over-charge", overCharge(p.x, p.y));
    return;
  }
  page.pointers.set(event.pointerId, p);
  if (page.held) {
    // The charge follows within the frame the plot shows.
    const { width, height, ratio } = canvasSize();
    const cx = Math.min(Math.max(p.x, 0), width / ratio);
    const cy = Math.min(Math.max(p.y, 0), height / ratio);
    page.cursor = toModel(cx, cy);
    return;
  }
  if (!page.pan) return;
  const { width, ratio } = canvasSize();
  const points = [...page.pointers.values()];
  const start = page.pan.view;
  const unitsPerPx = 2 / (start.zoom * width / ratio);
  if (points.length === 1 && page.pan.from) {
    api.setView(start.x - (p.x - page.pan.from.x) * unitsPerPx,
      start.y + (p.y - page.pan.from.y) * unitsPerPx, start.zoom);
  } else if (points.length >= 2 && page.pan.distance) {
    const [a, b] = points;
    const factor = Math.hypot(a.x - b.x, a.y - b.y) / page.pan.distance;
    zoomAbout(page.pan.centre, start, factor);
  }
  page.dirty = true;
  showReadouts();
}

function onPointerUp(event) {
  page.pointers.delete(event.pointerId);
  if (page.held && page.pointers.size === 0) page.held = false;
  startGesture();
  if (page.pointers.size === 0) page.pan = null;
}

// Zooms the view `from` by factor, keeping the model point under the CSS
// pixel `at` where it is.
function zoomAbout(at, from, factor) {
  api.setView(from.x, from.y, from.zoom);
  const before = toModel(at.x, at.y);
  const zoom = from.zoom * factor;
  api.setView(from.x, from.y, zoom);
  const after = toModel(at.x, at.y);
  api.setView(from.x + before.x - after.x, from.y + before.y - after.y, zoom);
}

function onWheel(event) {
  event.preventDefault();
  const factor = Math.exp(-event.deltaY * (event.deltaMode === 1 ? 0.05 : 0.0015));
  zoomAbout(localPoint(event), view(), factor);
  page.dirty = true;
  showReadouts();
}

function drawFrame() {
  const { width, height } = canvasSize();
  const pointer = api.draw(width, height);
  const pixels = new Uint8ClampedArray(page.module.HEAPU8.buffer, pointer, width * height * 4);
  $("plot").getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
  page.frames += 1;
  page.dirty = false;
}

// The power pattern in polar form: the distance from the centre is the
// power into that direction, scaled to the peak.
function drawPattern() {
  if (!page.showPattern) return;
  const canvas = $("pattern");
  const ctx = canvas.getContext("2d");
  const light = $("scheme").value === "light";
  ctx.fillStyle = light ? "#fff" : "#000";
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  const p = JSON.parse(api.pattern());
  const cx = canvas.width / 2;
  const cy = canvas.height / 2;
  const r = Math.min(cx, cy) - 10;
  ctx.strokeStyle = light ? "#999" : "#555";
  ctx.beginPath();
  ctx.moveTo(cx - r, cy); ctx.lineTo(cx + r, cy);
  ctx.moveTo(cx, cy - r); ctx.lineTo(cx, cy + r);
  ctx.stroke();
  ctx.fillStyle = light ? "#111" : "#eee";
  ctx.fillText(p.empty ? "0" : `\u03b2 ${p.beta.toFixed(3)}  \u03b3 ${p.gamma.toFixed(2)}`, 6, 14);
  if (p.empty || !(p.peak > 0)) return;
  ctx.strokeStyle = light ? "#c0392b" : "#ff6b6b";
  ctx.beginPath();
  const n = p.power.length;
  for (let k = 0; k <= n; k++) {
    const a = (2 * Math.PI * (k % n)) / n;
    const d = (r * p.power[k % n]) / p.peak;
    const x = cx + d * Math.cos(a);
    const y = cy - d * Math.sin(a);
    if (k === 0) ctx.moveTo(x, y); else ctx.lineTo(x, y);
  }
  ctx.stroke();
}

function loop(now) {
  if (page.running && now - page.lastTick >= page.interval - 0.5) {
    page.lastTick = now;
    tick();
  }
  canvasSize();
  if (page.dirty) drawFrame();
  requestAnimationFrame(loop);
}

EmitraxModule().then((module) => {
  page.module = module;
  bind(module);
  page.options = JSON.parse(api.options());
  buildControls();
  $("params").addEventListener("submit", onParameters);
  const canvas = $("plot");
  canvas.addEventListener("pointerdown", onPointerDown);
  canvas.addEventListener("pointermove", onPointerMove);
  canvas.addEventListener("pointerup", onPointerUp);
  canvas.addEventListener("pointercancel", onPointerUp);
  canvas.addEventListener("wheel", onWheel, { passive: false });
  window.addEventListener("hashchange", setupFromAddress);
  // The window starts on the default circle.
  chooseTrajectory("circle");
  setupFromAddress();
  setRunning(true);
  document.documentElement.lang = LANGUAGE;
  // For the tests and the curious: the state of the page and the module's functions.
  window.emitrax = { page, api, setRunning, toPixel };
  requestAnimationFrame(loop);
});
