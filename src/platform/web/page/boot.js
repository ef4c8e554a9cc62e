// Sets the page up for the game: the loading bar while the program and its assets arrive,
// the console as its output, the service worker that keeps the build for offline play.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const status = document.getElementById("status");
  let failed = false;

  function showError(text) {
    failed = true;
    loading.classList.remove("done");
    progress.parentElement.style.display = "none";
    status.classList.add("error");
    status.textContent = text;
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
    // Emscripten reports "Downloading data... (loaded/total)" while the packed assets arrive.
    setStatus: (text) => {
      if (failed) {
        return;
      }
      const match = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (match && Number(match[2]) > 0) {
        progress.style.width = (100 * Number(match[1]) / Number(match[2])).toFixed(1) + "%";
        status.textContent = "Loading…";
      } else if (text) {
        status.textContent = text.replace(/\.\.\.$/, "…");
      }
    },
    onRuntimeInitialized: () => {
      progress.style.width = "100%";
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
  };

  window.addEventListener("error", (event) => {
    if (event.filename && /beltscan\.js$/.test(event.filename)) {
      showError("The game could not be loaded: " + event.message);
    }
  });

  // Long presses and double taps must not open menus or zoom on a phone.
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  document.addEventListener("dblclick", (event) => event.preventDefault(), { passive: false });

  if ("serviceWorker" in navigator && (location.protocol === "https:" ||
      location.hostname === "127.0.0.1" || location.hostname === "localhost")) {
    navigator.serviceWorker.register("sw.js").catch((error) => {
      console.warn("beltscan: offline play is not available: " + error);
    });
  }
})();
