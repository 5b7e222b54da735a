// Runs before the game starts: the data folder is the browser's storage, read back first.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('orchard-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('Cannot read the saved game from the browser\'s storage: ' + error);
    removeRunDependency('orchard-storage');
  });
  // The sounds are ADPCM filled up to whole blocks; their fact chunks give the true lengths.
  ENV.SDL_WAVE_FACT_CHUNK = 'truncate';
  // The game starts in the browser's language, as the desktop's does in its locale's.
  ENV.LANG = (navigator.language || 'en-US').replace('-', '_') + '.UTF-8';
});
