// The browser's side of the game's platform calls, linked into orchard.js.
mergeInto(LibraryManager.library, {
  // One copy into IndexedDB at a time: a flush during a copy is followed by one more copy, which
  // takes everything written meanwhile.
  // SDL's audio calls autoResumeAudioContext and dynCall from its inline JavaScript, which the
  // linker does not see, so they come in with this call the game always makes: the audio resumes
  // on the first touch, click or key, as browsers allow sound only after one.
  orchard_sync_storage__deps: ['$FS', '$autoResumeAudioContext', '$dynCall'],
  orchard_sync_storage: function () {
    var storage = Module.orchardStorage || (Module.orchardStorage = { busy: false, again: false, copies: 0 });
    if (storage.busy) {
      storage.again = true;
      return;
    }
    storage.busy = true;
    FS.syncfs(false, function (error) {
      storage.busy = false;
      if (error) console.error('Cannot copy the saved game into the browser\'s storage: ' + error);
      else {
        storage.copies++;
        if (Module.onStorageCopied) Module.onStorageCopied();
      }
      if (storage.again) {
        storage.again = false;
        _orchard_sync_storage();
      }
    });
  },
});
