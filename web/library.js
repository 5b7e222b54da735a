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
  orchard_vibrate: function (milliseconds) {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },
  // The browser's share sheet takes the texts, and the picture where it takes files; a browser
  // without one downloads the picture (or, without one, the text) for the player to pass on.
  orchard_share: function (subject, text, url, picture) {
    var shared = { title: UTF8ToString(subject), text: UTF8ToString(text) };
    var link = UTF8ToString(url);
    if (link) shared.url = link;
    var path = UTF8ToString(picture);
    var file = null;
    if (path) {
      try {
        file = new File([FS.readFile(path)], path.split('/').pop(), { type: 'image/png' });
      } catch (error) {
        console.error('Cannot read the picture to share: ' + error);
      }
    }
    if (navigator.share) {
      if (file && navigator.canShare && navigator.canShare({ files: [file] })) shared.files = [file];
      navigator.share(shared).catch(function (error) { console.log('The share sheet closed: ' + error); });
      return;
    }
    var download = file || new Blob([[shared.title, shared.text, link].filter(Boolean).join('\n') + '\n'], { type: 'text/plain' });
    var anchor = document.createElement('a');
    anchor.href = URL.createObjectURL(download);
    anchor.download = file ? file.name : 'orchard-drop.txt';
    document.body.appendChild(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(function () { URL.revokeObjectURL(anchor.href); }, 10000);
  },
});
