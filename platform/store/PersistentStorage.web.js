// The save folder's copy in the browser's IndexedDB: read back before the game starts, and written again after
// each save, in one transaction, never over a newer save that another tab of the game has written since.
(function () {
  // The database and records of emscripten's IndexedDB file system, which kept the saves of earlier builds:
  // the database is named after the folder, each record is one file or folder under its path.
  const databaseVersion = 21;
  const filesStore = 'FILE_DATA';
  // Beside the files, how many saves the storage has taken. A tab writes only over the save it read or wrote
  // last; finding a higher count, it knows another tab saved since, and writes nothing.
  const generationKey = 'rollhouse-generation';
  // How long the start waits for the storage: a deletion of the site's data stays pending while another tab
  // holds the database, and every open waits behind it.
  const longestWaitMs = 5000;

  let root = '';
  let tell = () => {};
  let database = null;
  let saving = false;       // saves go to the storage
  let generation = 0;       // the count of the save this tab read or wrote last
  let held = new Map();     // what the storage holds as of that save: path -> the file's signature
  let inFlight = 0;
  let persistAsked = false;

  const describe = error => (error && (error.name || error.message)) || String(error);
  const signature = stat => stat.ino + ':' + stat.size + ':' + stat.mtime.getTime();

  // Every file and folder under the root, with its status.
  function snapshot() {
    const entries = new Map();
    const walk = folder => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..')
          continue;
        const path = folder + '/' + name;
        const stat = FS.stat(path);
        entries.set(path, stat);
        if (FS.isDir(stat.mode))
          walk(path);
      }
    };
    walk(root);
    return entries;
  }

  // (No destructuring here or below: emscripten's JavaScript optimiser mangles it.)
  function signatures(entries) {
    const result = new Map();
    entries.forEach((stat, path) => result.set(path, signature(stat)));
    return result;
  }

  function setInFlight(change) {
    inFlight += change;
    // Tells the page's tests when the last save has reached the storage.
    Module.rollhouseSavesInFlight = inFlight > 0;
  }

  // The player's line is short enough for one line over a phone's screen; `why` goes to the console beside it.
  function stopSaving(line, why) {
    saving = false;
    tell(line, why);
  }

  // Lays the stored files into the page's folder; what the storage held is what this tab knows of it.
  function layOut(keys, values) {
    const order = keys.map((key, i) => i).filter(i => typeof keys[i] === 'string' && keys[i].startsWith(root + '/'))
      .sort((a, b) => (keys[a] < keys[b] ? -1 : 1));
    for (const i of order) {
      const path = keys[i];
      const record = values[i];
      if (FS.isDir(record.mode)) {
        if (!FS.analyzePath(path).exists)
          FS.mkdir(path);
      } else {
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, record.contents);
        const time = record.timestamp.getTime();
        FS.utime(path, time, time);
      }
    }
    held = signatures(snapshot());
  }

  function listenForOthers() {
    database.onversionchange = event => {
      database.close();
      stopSaving(event.newVersion === null
        ? "This game's stored data is being cleared: this tab no longer saves."
        : 'A newer build opened in another tab: this tab no longer saves.');
    };
    database.onclose = () => stopSaving("The browser closed the game's storage: this tab no longer saves.");
  }

  // Reads everything stored; `done(true)` once it is laid out, `done(false, error)` when it could not be read.
  function readBack(into, done) {
    let transaction;
    try {
      transaction = database.transaction(filesStore, 'readonly');
    } catch (error) {
      return done(false, error);
    }
    const store = transaction.objectStore(filesStore);
    const keys = store.getAllKeys();
    const values = store.getAll();
    transaction.oncomplete = () => {
      // A record that is not a file of ours (damaged, or another program's) stops the reading, not the start.
      try {
        into(keys.result, values.result);
      } catch (error) {
        return done(false, error);
      }
      done(true);
    };
    transaction.onabort = () => done(false, transaction.error);
  }

  function storedGeneration(keys, values) {
    const i = keys.indexOf(generationKey);
    return i >= 0 ? values[i].generation : 0;
  }

  // Opens the storage and lays the save into `folder`, then calls `ready` (once). Without a storage the
  // game starts all the same, from an empty folder, and the player is told in one line (`tellLine`).
  function open(folder, tellLine, ready) {
    root = folder;
    tell = tellLine;
    let started = false;
    const start = () => {
      if (!started) {
        started = true;
        ready();
      }
    };
    const without = reason => {
      stopSaving('Progress will not be kept: this browser refuses the game its storage.', reason);
      start();
    };
    if (typeof indexedDB === 'undefined' || !indexedDB)
      return without('no IndexedDB');
    let request;
    try {
      request = indexedDB.open(folder, databaseVersion);
    } catch (error) {
      return without(describe(error));
    }
    const waited = setTimeout(() => {
      stopSaving("Progress is not kept for now: the browser's storage does not answer.",
        'clearing its data waits for every tab that holds it to close');
      start();
    }, longestWaitMs);
    request.onupgradeneeded = () => {
      const upgraded = request.result;
      const store = upgraded.objectStoreNames.contains(filesStore)
        ? request.transaction.objectStore(filesStore) : upgraded.createObjectStore(filesStore);
      if (!store.indexNames.contains('timestamp'))
        store.createIndex('timestamp', 'timestamp', {unique: false});
    };
    request.onerror = event => {
      event.preventDefault();
      clearTimeout(waited);
      if (!started)
        without(describe(request.error));
    };
    request.onsuccess = () => {
      clearTimeout(waited);
      database = request.result;
      listenForOthers();
      if (!started) {
        readBack((keys, values) => {
          generation = storedGeneration(keys, values);
          layOut(keys, values);
        }, (read, error) => {
          if (read)
            saving = true;
          else
            stopSaving("Progress will not be kept: the browser's storage could not be read.", describe(error));
          start();
        });
        return;
      }
      // It answered after the game started afresh: a save it holds is the player's, never to be overwritten.
      readBack((keys, values) => {
        if (keys.some(key => key !== generationKey)) {
          stopSaving('This tab started without your save and does not save: reload to play it.');
          return;
        }
        generation = storedGeneration(keys, values);
        held = new Map();
        saving = true;
        tell('');
        keep();
      }, () => {});
    };
  }

  // Once the player has progress in the storage, the browser is asked to keep it under storage pressure, once.
  function askToPersist() {
    if (persistAsked)
      return;
    persistAsked = true;
    const storage = navigator.storage;
    if (!storage || typeof storage.persist !== 'function')
      return console.log('rollhouse: this browser cannot be asked to keep the save under storage pressure');
    storage.persisted().then(already => already || storage.persist()).then(
      kept => console.log(kept ? 'rollhouse: the browser keeps the save under storage pressure'
        : 'rollhouse: the browser may clear the save under storage pressure (it refused to keep it)'),
      error => console.log('rollhouse: could not ask the browser to keep the save: ' + describe(error)));
  }

  // This tab saves no more: another tab plays now, from the save this one has just kept.
  function stop() {
    saving = false;
  }

  // Copies the save folder into the storage as one transaction, unless another tab has saved since.
  function keep() {
    if (!saving)
      return;
    let transaction;
    try {
      transaction = database.transaction(filesStore, 'readwrite');
    } catch (error) {
      console.error('rollhouse: could not keep the save in the browser storage: ' + describe(error));
      return;
    }
    setInFlight(1);
    const store = transaction.objectStore(filesStore);
    const read = store.get(generationKey);
    let newer = false;
    let before = null;
    read.onsuccess = () => {
      const stored = read.result ? read.result.generation : 0;
      if (stored !== generation) {
        newer = true;
        transaction.abort();
        return;
      }
      // Read now, inside the transaction: the files as the latest save left them.
      const now = snapshot();
      const next = signatures(now);
      now.forEach((stat, path) => {
        if (held.get(path) === next.get(path))
          return;
        const record = {timestamp: stat.mtime, mode: stat.mode};
        if (FS.isFile(stat.mode))
          record.contents = FS.readFile(path);
        store.put(record, path);
      });
      for (const path of held.keys())
        if (!next.has(path))
          store.delete(path);
      store.put({generation: stored + 1}, generationKey);
      before = {generation: generation, held: held};
      generation = stored + 1;
      held = next;
      // Sent at once: the page may be about to go.
      if (transaction.commit)
        transaction.commit();
    };
    transaction.oncomplete = () => {
      setInFlight(-1);
      askToPersist();
    };
    transaction.onabort = () => {
      setInFlight(-1);
      if (newer) {
        stopSaving('Saved in another tab since: this tab no longer saves. Reload to go on.');
        return;
      }
      if (before) {
        generation = before.generation;
        held = before.held;
      }
      console.error('rollhouse: could not keep the save in the browser storage: ' + describe(transaction.error));
    };
  }

  Module.rollhouseStorage = {open: open, keep: keep, stop: stop};
})();
