// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game in the page: its arguments from the address (each arg= one argument; as
// the desktop's menu entry starts it when there are none), the threaded build when the page
// is cross-origin isolated, the record in the text area and the console, the canvas as
// large as the screen allows, touches turned into presses, the game's files kept in the
// browser's storage, and a new game without reloading after "exit".
"use strict";

const params = new URLSearchParams(location.search);
// and the largest scale that fits
const asDesktop = ["--remember", "--sound", "--assist", "--flip"];
const args = params.has("arg") ? params.getAll("arg") : asDesktop;
// The threads need shared memory, which only a cross-origin isolated page has; build=one
// asks for the one-thread build anyway.
const threaded = self.crossOriginIsolated === true && params.get("build") !== "one";
const script = threaded ? "glimmerwick-threads.js" : "glimmerwick.js";
// The game's home folder lies in the browser's storage: what --remember keeps, and games
// kept with --pgn (a name without a folder lands here).
const home = "/home/web_user";

const record = document.getElementById("record");
const status = document.getElementById("status");
const screenBox = document.getElementById("screen");
const ended = document.getElementById("ended");
const download = document.getElementById("download");
const controls = document.getElementById("controls");
const foldButton = document.getElementById("fold");
let canvas = document.getElementById("canvas");  // the game's, drawn on at once
const view = document.getElementById("view");  // what the player sees: the game's updates
let game = null;  // the running game's module
let scaleAsked = 0;  // 0: the largest whole multiple that fits
let lastError = "";  // the game's last message: why it ended, when it had to

// The value given to a switch, as "NAME VALUE" or "NAME=VALUE", or null.
function switchValue(list, name) {
    for (let i = 0; i < list.length; i++) {
        if (list[i] === name) return i + 1 < list.length ? list[i + 1] : null;
        if (list[i].startsWith(name + "=")) return list[i].slice(name.length + 1);
    }
    return null;
}

const remember = args.includes("--remember");
// Where the finished games are kept: --pgn's file, else where --remember keeps them.
const pgnFile = switchValue(args, "--pgn") ??
    (remember ? home + "/.local/share/glimmerwick/games.pgn" : null);
const sound = args.lastIndexOf("--sound") > Math.max(args.lastIndexOf("--nosound"),
                                                      args.lastIndexOf("-s"));

// Notes that the browser's SDL and the runtime under the game make about themselves, which
// tell a player nothing: kept out of the console, and never taken for why a game ended.
const runtimeNotes = [
    "SDL_SetColorKey is a no-op for performance reasons",
    "WARNING: copying canvas data to memory for compatibility",
    "Blocking on the main thread is very dangerous",
];

// The browser's SDL reads its canvases back whenever it changes a picture's pixels: their
// contexts are made for that, so the browser need not warn that read-backs are slow.
const plainContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, options) {
    return plainContext.call(this, kind,
                             kind === "2d" ? { willReadFrequently: true, ...options } : options);
};

function show(text) {
    record.value += text + "\n";
    record.scrollTop = record.scrollHeight;
}

// The canvas's size in CSS pixels in a room of w×h of them: the largest whole multiple of
// 320×240 in the screen's own pixels that fits, each of the game's pixels a sharp square of
// them; or, on a screen of two or more of its pixels to a CSS pixel, where that multiple
// would leave a fifth or more of the room's width or height empty (a phone held upright),
// the largest size that fits, whose pixels are still drawn nearest-neighbour and differ by
// no more than one screen pixel.
function fitting(w, h) {
    const dpr = window.devicePixelRatio || 1;
    const k = Math.max(1, Math.floor(Math.min(w * dpr / 320, h * dpr / 240)));
    const whole = { w: 320 * k / dpr, h: 240 * k / dpr };
    if (dpr < 2 || (w - whole.w < w / 5 && h - whole.h < h / 5)) return whole;
    const f = Math.min(w / 320, h / 240);
    return { w: 320 * f, h: 240 * f };
}

// The canvas as large as the visible area allows, the controls below it; where they would
// cost the canvas size (a phone held sideways), they fold away behind a button of their
// own in a corner. A size chosen under the canvas is whole multiples of CSS pixels, and on
// the full screen the controls are out of sight.
const pad = 8;  // above and below the canvas, and between it and the controls
function fitCanvas() {
    document.body.classList.remove("folded");
    const w = document.documentElement.clientWidth, h = window.innerHeight;
    let size;
    if (scaleAsked > 0) {
        size = { w: 320 * scaleAsked, h: 240 * scaleAsked };
    } else if (document.fullscreenElement) {
        size = fitting(w, h);
    } else {
        size = fitting(w, h - controls.offsetHeight - 3 * pad);
        const alone = fitting(w, h);
        if (alone.w > size.w) {
            size = alone;
            document.body.classList.add("folded");
        }
    }
    for (const el of [canvas, view, ended]) {
        el.style.width = size.w + "px";
        el.style.height = size.h + "px";
    }
}
foldButton.addEventListener("click", () => {
    const open = document.body.classList.toggle("unfolded");
    foldButton.setAttribute("aria-expanded", String(open));
});
window.addEventListener("resize", fitCanvas);

// A page may only take the full screen when the player does something: --fullscreen asks
// for it at the first press or key.
const fullscreen = args.some((a) => a === "--fullscreen" || a === "-f");
function takeFullscreen() {
    if (!fullscreen || document.fullscreenElement || !screenBox.requestFullscreen) return;
    screenBox.requestFullscreen().catch(() => {});
}
for (const type of ["pointerdown", "keydown"]) {
    document.addEventListener(type, takeFullscreen, { capture: true });
}

// A tap is a left press; a long press or a two-finger tap is a right press. They reach the
// game as the mouse's presses at the first finger's place.
const longPressMs = 500;
let touch = null;
function press(button, x, y) {
    const at = { clientX: x, clientY: y, button: button, bubbles: true };
    canvas.dispatchEvent(new MouseEvent("mousemove", at));
    canvas.dispatchEvent(new MouseEvent("mousedown", at));
    canvas.dispatchEvent(new MouseEvent("mouseup", at));
}
screenBox.addEventListener("touchstart", (e) => {
    e.preventDefault();
    e.stopPropagation();
    if (touch === null) {
        const t = e.touches[0];
        touch = { x: t.clientX, y: t.clientY, fingers: 0, done: false };
        touch.timer = setTimeout(() => {
            touch.done = true;
            press(2, touch.x, touch.y);
        }, longPressMs);
    }
    touch.fingers = Math.max(touch.fingers, e.touches.length);
}, { capture: true, passive: false });
screenBox.addEventListener("touchmove", (e) => {
    e.preventDefault();
    e.stopPropagation();
}, { capture: true, passive: false });
// A touch the browser cancels (for a gesture of its own) presses nothing, now or later.
screenBox.addEventListener("touchcancel", (e) => {
    e.stopPropagation();
    if (touch === null) return;
    clearTimeout(touch.timer);
    touch = null;
}, { capture: true });
screenBox.addEventListener("touchend", (e) => {
    e.preventDefault();
    e.stopPropagation();
    if (touch === null || e.touches.length > 0) return;
    clearTimeout(touch.timer);
    if (!touch.done) press(touch.fingers >= 2 ? 2 : 0, touch.x, touch.y);
    touch = null;
}, { capture: true, passive: false });
screenBox.addEventListener("contextmenu", (e) => e.preventDefault());

// Writes the game's files to the browser's storage, as soon as the game has changed them;
// one write at a time, and one more after it when they changed meanwhile.
function keepFiles(m) {
    if (m.keeping) {
        m.keepAgain = true;
        return;
    }
    m.keeping = true;
    m.keepAgain = false;
    m.FS.syncfs(false, (err) => {
        if (err) console.error("The game's files could not be kept: " + err);
        m.keeping = false;
        if (m.keepAgain) keepFiles(m);
    });
}

download.addEventListener("click", () => {
    let text;
    try {
        text = game.FS.readFile(pgnFile, { encoding: "utf8" });
    } catch (e) {
        status.textContent = "No game has been kept yet.";
        return;
    }
    const a = document.createElement("a");
    a.href = URL.createObjectURL(new Blob([text], { type: "application/x-chess-pgn" }));
    a.download = pgnFile.replace(/^.*\//, "") || "games.pgn";
    a.click();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
});

// Page controls that change the game's arguments start the page again with them.
function restartWith(list) {
    const p = new URLSearchParams(location.search);
    p.delete("arg");
    for (const a of list) p.append("arg", a);
    location.search = p.toString();
}
function withoutSwitch(list, name) {
    const out = [];
    for (let i = 0; i < list.length; i++) {
        if (list[i] === name) i++;
        else if (!list[i].startsWith(name + "=")) out.push(list[i]);
    }
    return out;
}
const scaleSelect = document.getElementById("scale");
scaleSelect.value = String(Number(switchValue(args, "--scale")) || 0);
// "auto" rather than no --scale: a scale kept by --remember would come back otherwise.
scaleSelect.addEventListener("change", () => {
    const k = scaleSelect.value === "0" ? "auto" : scaleSelect.value;
    restartWith(withoutSwitch(args, "--scale").concat(["--scale", k]));
});
// Each box puts its switch in or takes it out; with no switch left, --nosound stands for
// none (the game's own default), as an address without arg= asks for the desktop's.
// An unticked box may put a switch of its own in (off).
function toggle(id, on, add, remove, off = []) {
    const box = document.getElementById(id);
    box.checked = on;
    box.addEventListener("change", () => {
        let rest = args.filter((a) => !remove.includes(a));
        rest = rest.concat(box.checked ? add : off);
        restartWith(rest.length > 0 ? rest : ["--nosound"]);
    });
}
toggle("sound", sound, ["--sound"], ["--sound", "--nosound", "-s"]);
toggle("remember", remember, ["--remember"], ["--remember"]);
// The board's aids: unticked, the "no" switch, so that one kept by --remember stays off.
for (const aid of ["assist", "flip"]) {
    const on = args.lastIndexOf("--" + aid) > args.lastIndexOf("--no" + aid);
    toggle(aid, on, ["--" + aid], ["--" + aid, "--no" + aid], ["--no" + aid]);
}
download.disabled = pgnFile === null;

// A fresh canvas for every game, so that an ended game's handlers hear nothing.
function freshCanvas() {
    const c = canvas.cloneNode(false);
    canvas.replaceWith(c);
    canvas = c;
    fitCanvas();
}

function start() {
    lastError = "";
    freshCanvas();
    ended.style.display = "none";
    canvas.style.display = view.style.display = "block";
    view.getContext("2d").clearRect(0, 0, view.width, view.height);
    status.textContent = threaded ? "Starting (threads)…" : "Starting…";
    const module = {
        arguments: args.slice(),
        canvas: canvas,
        view: view,
        mainScriptUrlOrBlob: script,
        noAudioDecoding: true,  // the game hands its sounds to the browser itself
        filesChanged: () => { if (keeper) keepFiles(module); },
        print: (line) => {
            // The browser's SDL says so when the game ends; the record is the game's own.
            if (line === "SDL_Quit called (and ignored)") return;
            show(line);
            console.log(line);
        },
        printErr: (line) => {
            if (runtimeNotes.some((note) => line.startsWith(note))) return;
            lastError = line;
            console.error(line);
        },
        setScale: (k) => {
            scaleAsked = k;
            fitCanvas();
            // The scale the game took (perhaps the one it kept) shows in the list.
            if ([...scaleSelect.options].some((o) => o.value === String(k))) {
                scaleSelect.value = String(k);
            }
        },
        preRun: [(m) => {
            if (keeper) m.FS.mount(m.IDBFS, {}, home);  // else it lives in the tab alone
            m.FS.chdir(home);
            if (!keeper) return;
            m.addRunDependency("kept files");
            m.FS.syncfs(true, (err) => {
                if (err) console.error("The game's kept files could not be read: " + err);
                m.removeRunDependency("kept files");
            });
        }],
        onRuntimeInitialized: () => {
            playing = true;
            status.textContent = (threaded ? "Playing (threads)" : "Playing") + (keeper ? "" :
                ", keeping nothing: another tab of this page keeps the games");
            canvas.focus();
        },
        onAbort: (what) => stopped(String(what)),
        onExit: (code) => {
            if (keeper) keepFiles(module);
            canvas.style.display = view.style.display = "none";
            const why = code === 0 || lastError === "" ? "" : ": " + lastError;
            ended.firstChild.textContent = why ? "The game ended" + why : "The game has ended.";
            ended.style.display = "flex";
            status.textContent = "Ended (status " + code + ")";
        },
    };
    window.GlimmerwickGame(module).then((m) => { game = m; });
}

// A game that fails (the browser's stack is smaller than a desktop's: a few thousand games
// started inside one another exhaust it) stops with a message, and can start again.
function stopped(why) {
    if (game === null && ended.style.display === "flex") return;
    console.error("The game stopped: " + why);
    canvas.style.display = view.style.display = "none";
    ended.style.display = "flex";
    ended.firstChild.textContent = "The game stopped: " + why;
    status.textContent = "Stopped";
}
window.addEventListener("error", (e) => stopped(String(e.message)));

// The page's files are kept for playing offline by its service worker (service-worker.js),
// which a browser runs on a secure origin only (HTTPS, or this machine). Each build keeps its
// own files: a newer build, looked for at every visit, takes over before any of the game's
// files load, and the page loads again from it. One that takes over (from another tab) while
// the game's files load makes the page load again at once; one that takes over once a game
// runs makes "Play again" load the page again; so no page mixes two builds.
const workers = navigator.serviceWorker;
let playing = false;  // a game has started in this page
let replaced = false;  // a newer build took over since then

function never() { return new Promise(() => {}); }
function seconds(s) { return new Promise((done) => setTimeout(done, s * 1000)); }

async function latestBuild() {
    if (!workers) return;
    const before = workers.controller;
    let registration;
    try {
        registration = await workers.register("service-worker.js");
    } catch (e) {
        return;  // (a host that does not serve it): the page plays, online only
    }
    // The first worker to take an uncontrolled page is the first visit's, of this very
    // build; every later one is a newer build's, which may have taken this page over from
    // another tab.
    let controller = workers.controller;
    workers.addEventListener("controllerchange", () => {
        const first = controller === null;
        controller = workers.controller;
        if (first) return;
        if (playing) replaced = true;
        else location.reload();
    });
    if (before === null) return;
    // Without the network (or with a slow one) the kept build plays.
    await Promise.race([registration.update().catch(() => {}), seconds(3)]);
    const next = registration.installing || registration.waiting;
    if (!next) return;
    status.textContent = "Updating…";
    const installed = await new Promise((done) => {
        const look = () => {
            if (next.state === "redundant") done(false);
            else if (next.state !== "installing") done(true);
        };
        next.addEventListener("statechange", look);
        look();
    });
    if (!installed) return;
    next.postMessage("take over");
    await Promise.race([never(), seconds(10)]);  // the reload comes first
}

function again() {
    if (!replaced) start();
    else if (game !== null && game.keeping) setTimeout(again, 50);  // the files kept first
    else location.reload();
}

// One tab keeps the game's files: each writes its whole view of them, so a second would
// overwrite what the first kept. The first to open holds the browser's lock on them until
// it closes; one opened while it is held plays with files of its own, kept nowhere, and
// says so. (A browser without locks, or a page not on a secure origin, keeps as before.)
let keeper = true;
async function keeperOrNot() {
    if (!navigator.locks) return;
    keeper = await new Promise((done) => {
        navigator.locks.request("glimmerwick kept files", { ifAvailable: true }, (lock) => {
            done(lock !== null);
            return lock === null ? undefined : never();  // held while the tab is open
        }).catch(() => done(true));
    });
}

document.getElementById("again").addEventListener("click", again);
Promise.all([latestBuild(), keeperOrNot()]).finally(() => {
    const loader = document.createElement("script");
    loader.src = script;
    loader.onload = start;
    loader.onerror = () => { status.textContent = "Could not load " + script; };
    document.head.appendChild(loader);
});
