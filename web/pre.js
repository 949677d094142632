// The page's side of the browser platform, run before the program starts: where the saves live (IndexedDB
// through emscripten's IDBFS), sound unlocked by the first touch or click, and the tab's visibility.
(function () {
  var SAVES = '/saves';
  var syncing = false, again = false;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    ENV.RAGFLING_ASSETS = '/assets';
    // The preference store keeps its folder under XDG_DATA_HOME, as on the desktop.
    ENV.XDG_DATA_HOME = SAVES;
    ENV.XDG_CACHE_HOME = '/cache';
    FS.mkdir(SAVES);
    FS.mount(IDBFS, {}, SAVES);
    addRunDependency('saves');
    FS.syncfs(true, function (err) {
      if (err) {
        // A store that cannot be read gives a fresh start, never a page that does not load.
        console.error('ragfling: the saved progress in this browser could not be read (' + err + '); starting fresh');
        clearFolder(SAVES);
      }
      Module.ragflingSavesLoaded = true;
      removeRunDependency('saves');
    });
  });

  function clearFolder(path) {
    try {
      FS.readdir(path).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var child = path + '/' + name;
        if (FS.isDir(FS.stat(child).mode)) {
          clearFolder(child);
          FS.rmdir(child);
        } else {
          FS.unlink(child);
        }
      });
    } catch (e) {
      // nothing left to clear
    }
  }

  // One copy to IndexedDB at a time; a save made during one is copied right after it.
  Module.ragflingPersistSaves = function () {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('ragfling: the progress could not be stored in this browser (' + err + ')');
      if (again) {
        again = false;
        Module.ragflingPersistSaves();
      }
    });
  };
  // True while a save is still on its way to IndexedDB (the page's tests wait on it before a reload).
  Module.ragflingSaving = function () {
    return syncing || again;
  };

  // Browsers keep sound off until the player touches, clicks or types: resume the audio then.
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  var unlocked = false;
  function unlock() {
    var ctx = audioContext();
    if (!ctx) return;
    unlocked = true;
    if (ctx.state === 'suspended' && !document.hidden) ctx.resume();
  }
  ['pointerdown', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, unlock, true);
  });
  // A hidden tab is silent; the game itself stands still (the window reports it as losing focus).
  document.addEventListener('visibilitychange', function () {
    var ctx = audioContext();
    if (!ctx) return;
    if (document.hidden) ctx.suspend();
    else if (unlocked) ctx.resume();
  });
})();
