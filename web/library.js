// C functions of the browser platform that the page's script answers (see pre.js).
mergeInto(LibraryManager.library, {
  // SDL's browser audio calls these two helpers of emscripten's by name: they come in with this function.
  ragfling_persist_saves__deps: ['$autoResumeAudioContext', '$dynCall'],
  // Called once a save's files are written and flushed: copies the save folder to IndexedDB.
  ragfling_persist_saves: function () {
    if (Module.ragflingPersistSaves) Module.ragflingPersistSaves();
  },
});
