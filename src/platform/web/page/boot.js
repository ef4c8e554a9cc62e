// Sets the page up for the game: fetches the program, its code and its packed assets under one
// loading bar that counts every byte, the console as its output, and the service worker that
// keeps the build for offline play and brings a new build in between levels.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const status = document.getElementById("status");
  // The build's files and their sizes, written in when it was built.
  const FILES = [
    { name: "beltscan.js", size: @SIZE_beltscan_js@ },
    { name: "beltscan.wasm", size: @SIZE_beltscan_wasm@ },
    { name: "beltscan.data", size: @SIZE_beltscan_data@ },
  ];
  const TOTAL = FILES.reduce((sum, f) => sum + f.size, 0);
  let failed = false;
  let received = 0;

  function showError(text) {
    failed = true;
    loading.classList.remove("done");
    progress.parentElement.style.display = "none";
    status.classList.add("error");
    status.textContent = text;
  }

  function showProgress() {
    if (!failed) {
      progress.style.width = Math.min(100, (100 * received) / TOTAL).toFixed(1) + "%";
    }
  }

  // The file's response with its body counted into the bar as it arrives (a compressed response
  // counts by what it unpacks to, as the sizes above do).
  async function fetchCounted(file) {
    const response = await fetch(file.name);
    if (!response.ok) {
      throw new Error(`${file.name}: the server answered ${response.status}`);
    }
    const reader = response.body.getReader();
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) {
          controller.close();
          return;
        }
        received += value.length;
        showProgress();
        controller.enqueue(value);
      },
    });
    return new Response(counted, { headers: { "Content-Type": response.headers.get("Content-Type") || "" } });
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    print: (text) => console.log(text),
    // The game's log lines name their level; the console keeps it.
    printErr: (text) => {
      const level = /^\[(info|warning|error)\] /.exec(text);
      if (level && level[1] === "info") {
        console.info(text);
      } else if (level && level[1] === "warning") {
        console.warn(text);
      } else {
        console.error(text);
      }
    },
    setStatus: (text) => {
      if (!failed && text && !/\(\d/.test(text)) {
        status.textContent = text.replace(/\.\.\.$/, "…");
      }
    },
    // Called by the game once its first frame is on the canvas.
    onFirstFrame: () => {
      const ms = performance.now();
      window.beltscanFirstFrameMs = ms;
      console.log(JSON.stringify({ event: "FirstFrame", ms: Math.round(ms) }));
      loading.classList.add("done");
      document.getElementById("canvas").focus();
    },
    // Called by the game when it cannot start or go on.
    onGameError: (text) => showError(text),
    onAbort: (what) => showError("The game stopped: " + what),
    // A new build waits in the service worker: the game shows it and takes it between levels.
    updateReady: false,
    takeUpdate: () => takeUpdate(),
  };

  // Long presses and double taps must not open menus or zoom on a phone.
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  document.addEventListener("dblclick", (event) => event.preventDefault(), { passive: false });

  // ---- the build's files ----------------------------------------------------------------------

  // The canvas's WebGL context, made while the files are on their way (it takes a while in some
  // browsers); the game's own request for it, with the same attributes, gets this one.
  function prepareCanvas() {
    try {
      Module.canvas.getContext("webgl2", {
        alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: false,
        preserveDrawingBuffer: false, powerPreference: "default",
      });
    } catch {
      // The game says so itself when it finds no WebGL 2.
    }
  }

  async function load() {
    const [code, wasm, data] = FILES.map(fetchCounted);
    // Compiled while it arrives; the program runs as soon as it and the data are here, and waits
    // only for the compiled code to start the game.
    const compiled = wasm.then((response) => WebAssembly.compileStreaming(response));
    compiled.then(() => { status.textContent = "Starting…"; }, () => {});
    Module.instantiateWasm = (imports, receive) => {
      compiled.then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receive(instance))
        .catch((error) => showError("The game could not be started: " + error));
      return {};
    };
    setTimeout(prepareCanvas, 0);
    const [text, bytes] = await Promise.all([
      code.then((response) => response.text()),
      data.then((response) => response.arrayBuffer()),
    ]);
    Module.getPreloadedPackage = () => bytes;
    const script = document.createElement("script");
    script.textContent = text;
    document.body.appendChild(script);
    await compiled;
  }

  // ---- offline play and updates ---------------------------------------------------------------

  // Chromium drops an activation begun while the old worker answers the page's own requests (it
  // stops the old worker, the requests start it again, and the new one waits until no page of
  // the old build is open). So the page asks the waiting worker to take over only when it has
  // nothing in flight: once its files and the document are in. The new worker then takes over
  // while the old build plays on from memory, and the page reloads into it at a scene load,
  // never inside a level. Every wait here ends in time and the page plays the build it has.
  const supported = "serviceWorker" in navigator && (location.protocol === "https:" ||
    location.hostname === "127.0.0.1" || location.hostname === "localhost");
  // The worker that delivered this page. Once another takes its place, the page is an older
  // build than the one in charge.
  const servedBy = supported ? navigator.serviceWorker.controller : null;
  let replaced = false;
  let begun = false;
  let reloading = false;
  let registration = null;
  let filesIn = null;

  // The tab's icon and the install manifest. The browser fetches them by itself once they are
  // linked (the icon right after the load event), and such a request, answered by the old
  // build's worker while it is asked to give way, keeps the new build waiting.
  function linkIcons() {
    document.querySelector('link[rel="icon"]').href = "icon-192.png";
    const manifest = document.createElement("link");
    manifest.rel = "manifest";
    manifest.href = "manifest.webmanifest";
    document.head.appendChild(manifest);
  }

  // Resolves with the promise's value, or with null once ms have passed.
  function within(ms, promise) {
    return Promise.race([promise, new Promise((resolve) => setTimeout(() => resolve(null), ms))]);
  }

  function documentLoaded() {
    return document.readyState === "complete" ? Promise.resolve(true)
      : new Promise((resolve) => window.addEventListener("load", () => resolve(true), { once: true }));
  }

  function reload() {
    if (!reloading) {
      reloading = true;
      location.reload();
    }
  }

  function askToTake(reg) {
    if (reg && reg.waiting) {
      reg.waiting.postMessage("take");
    }
  }

  // The new worker in charge, or null after ms.
  function replacement(ms) {
    return replaced ? Promise.resolve(true) : within(ms, new Promise((resolve) =>
      navigator.serviceWorker.addEventListener("controllerchange", () => resolve(true), { once: true })));
  }

  // Called by the game at a scene load once the start menu has said a new build is ready.
  function takeUpdate() {
    if (replaced) {
      reload();
      return;
    }
    askToTake(registration);
    // Only while the scene loads: a late answer must not cut into the next level. Without one,
    // the page plays on and the next start runs the new build.
    replacement(1500).then((taken) => taken && reload());
  }

  function watchForUpdates(reg) {
    registration = reg;
    const announce = () => {
      if (reg.waiting && navigator.serviceWorker.controller) {
        Module.updateReady = true;
        filesIn.then(() => askToTake(reg));
      }
    };
    announce();
    reg.addEventListener("updatefound", () => {
      const worker = reg.installing;
      if (worker) {
        worker.addEventListener("statechange", announce);
      }
    });
    // A long session still hears of a new build.
    document.addEventListener("visibilitychange", () => {
      if (!document.hidden) {
        reg.update().catch(() => {});
      }
    });
  }

  // Before the page fetches its files: a build that waits (it arrived while no page of the game
  // was open, or its takeover was dropped) is taken before the game begins.
  async function takeWaitingBuild() {
    if (!servedBy) {
      return;
    }
    const reg = await within(2000, navigator.serviceWorker.getRegistration().catch(() => null));
    if (!reg) {
      return;
    }
    registration = reg;
    if (reg.active && reg.active !== servedBy) {
      replaced = true;
      reload();
    } else if (reg.waiting) {
      Module.updateReady = true;
      // The page's preloads and icons first: the load event comes once they are in. If they
      // never come, the page does not ask and plays the build it has.
      if (await within(3000, documentLoaded())) {
        askToTake(reg);
        await replacement(3000);
      }
    }
    if (reloading) {
      // The reload replaces this page; should it not come, the player still gets a game.
      await within(5000, new Promise(() => {}));
    }
  }

  function start() {
    if (!supported) {
      linkIcons();
      return load();
    }
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      // The first worker a page gets takes it over too; that is no new build.
      if (!servedBy) {
        return;
      }
      replaced = true;
      Module.updateReady = true;
      // Before the game has begun nothing is lost, and files already fetched may be the old
      // build's; once it has, the game reloads at the next scene load.
      if (!begun) {
        reload();
      }
    });
    // After the first frame: on a slow link the worker's own downloads would delay it.
    const firstFrame = Module.onFirstFrame;
    Module.onFirstFrame = () => {
      begun = true;
      firstFrame();
      navigator.serviceWorker.register("sw.js", { updateViaCache: "none" })
        .then(watchForUpdates)
        .catch((error) => console.warn("beltscan: offline play is not available: " + error));
    };
    const loaded = takeWaitingBuild().then(() => {
      linkIcons();
      return load();
    });
    // Nothing of the page's own is in flight once its files and the document are in; a page
    // that could not load them asks nothing.
    filesIn = loaded.then(documentLoaded, () => new Promise(() => {}));
    return loaded;
  }

  start().catch((error) => showError("The game could not be loaded: " + error.message));
})();
