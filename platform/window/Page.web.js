// The page around the game: its command line from the address, the save folder read back from the browser's
// persistent storage once this tab plays, the loading line and the one-line notices. Runs before the game's
// own start-up code, after PersistentStorage.web.js, TabLock.web.js and PhoneScreen.web.js.
(function () {
  // The flags a page address may carry, e.g. index.html?seconds=8&dump-state&script=at%201%20tap%20PlayButton
  // (a script is its text, not a file name); anything else in the address is ignored.
  const valueFlags = ['seconds', 'scene', 'house'];
  const switchFlags = ['dump-state', 'list-controls', 'autoplay'];
  const scriptFile = '/tmp/script.txt';
  // The desktop's data folder under emscripten's home, so the game finds its save where it always does.
  const savesRoot = '/home/web_user/.local/share';

  const params = new URLSearchParams(window.location.search);
  const args = [];
  for (const flag of valueFlags)
    if (params.has(flag))
      args.push('--' + flag, params.get(flag));
  for (const flag of switchFlags)
    if (params.has(flag))
      args.push('--' + flag);
  if (params.has('script'))
    args.push('--script', scriptFile);

  // What the game prints, kept for the page's tests as well as shown in the console.
  const output = [];
  window.rollhouseOutput = output;
  let lastError = '';
  const status = () => document.getElementById('status');
  // A line the player is to know while playing on (the progress that is not kept), and why, for the console
  // only; an empty line hides it.
  const tell = (line, why) => {
    const notice = document.getElementById('notice');
    if (notice) {
      notice.textContent = line;
      notice.style.display = line ? '' : 'none';
    }
    if (line)
      console.warn('rollhouse: ' + line + (why ? ' (' + why + ')' : ''));
  };

  Module.arguments = Module.arguments || args;
  Module.canvas = Module.canvas || document.getElementById('canvas');
  Module.print = Module.print || (line => { output.push(line); console.log(line); });
  Module.printErr = Module.printErr || (line => { output.push(line); lastError = line; console.warn(line); });
  // The loading line; once the game has stopped, the line that says why stays.
  let stopped = false;
  const showStatus = text => {
    const line = status();
    if (line) {
      line.textContent = text;
      line.style.display = text ? '' : 'none';
    }
  };
  const showStop = text => {
    showStatus(text);
    stopped = true;
  };
  Module.setStatus = Module.setStatus || (text => {
    if (!stopped)
      showStatus(text);
  });
  // The sounds come in a package of their own, fetched after the first frame so that the start waits for none
  // of them (scripts/pack-sounds: a length, a JSON list of names and sizes, the files), and are written into
  // the sound folder all at once; the game skips a sound asked for before then and starts the music when they
  // are in. Without them it plays on, silent, after one line.
  const soundFolder = '/assets/sounds';
  const soundPackage = 'rollhouse-sounds.data';
  const unpackSounds = buffer => {
    const bytes = new Uint8Array(buffer);
    const indexEnd = 4 + (bytes.length >= 4 ? new DataView(buffer).getUint32(0, true) : 0);
    if (bytes.length < indexEnd)
      throw new Error(soundPackage + ' is cut short');
    const index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, indexEnd)));
    const total = index.reduce((sum, entry) => sum + entry[1], indexEnd);
    if (total !== bytes.length)
      throw new Error(soundPackage + ' holds ' + bytes.length + ' bytes, its list ' + total);
    FS.mkdirTree(soundFolder);
    let at = indexEnd;
    for (const entry of index) {
      FS.writeFile(soundFolder + '/' + entry[0], bytes.subarray(at, at + entry[1]));
      at += entry[1];
    }
  };
  // Unpacking them and reading the music take the page a moment, which must not keep the first tap waiting (a
  // start from the kept build has them a moment after its first frame): they go in after the frame that took the
  // player's first touch, or once the first frame is a second and a half old. The sound plays only after a
  // touch anyway.
  const soundsWaitMs = 1500;
  let touched = false;
  let soundsMayGoIn = () => {};
  // In a task of its own, after the browser has painted the frame that answered the touch.
  const calm = new Promise(resolve => { soundsMayGoIn = () => setTimeout(resolve, 0); });
  for (const gesture of ['pointerup', 'touchend', 'keyup'])
    document.addEventListener(gesture, () => { touched = true; }, {capture: true, once: true});
  const fetchSounds = () => fetch(Module.locateFile ? Module.locateFile(soundPackage, '') : soundPackage)
    .then(response => {
      if (!response.ok)
        throw new Error('HTTP ' + response.status);
      return response.arrayBuffer();
    })
    .then(buffer => calm.then(() => {
      unpackSounds(buffer);
      Module._rollhouse_sounds_arrived();
      Module.rollhouseSoundsArrived = performance.now();
    }))
    .catch(error => console.warn('rollhouse: the sounds did not arrive (' + error + '); the game plays without them'));

  const previousPostMainLoop = Module.postMainLoop;
  Module.postMainLoop = function () {
    // A frame that began after the first touch has taken it.
    if (touched) {
      touched = false;
      soundsMayGoIn();
    }
    if (window.rollhouseFirstFrame === undefined) {
      window.rollhouseFirstFrame = performance.now();
      setTimeout(soundsMayGoIn, soundsWaitMs);
      // Every file of the game is here once the sounds are: the service worker can keep them without
      // downloading them again.
      fetchSounds().then(() => {
        if (Module.rollhouseKeepForOffline)
          Module.rollhouseKeepForOffline();
      });
      Module.rollhouseScreen.keepAwake();
    }
    if (previousPostMainLoop)
      previousPostMainLoop();
  };
  // A game that could not download its code on a first visit says the network is needed, not that it stopped.
  Module.onAbort = Module.onAbort || (what => {
    if (/fetch/i.test(String(what)) && Module.rollhouseLoadFailed && Module.rollhouseLoadFailed(String(what)))
      return showStop(document.getElementById('status').textContent);
    showStop('Rollhouse stopped: ' + what);
  });

  Module.preRun = [].concat(Module.preRun || [], function () {
    FS.mkdirTree(savesRoot);
    if (params.has('script'))
      FS.writeFile(scriptFile, params.get('script'));
    // The game starts once this tab is the one that plays and the save has been read back from IndexedDB
    // (or the storage has failed, in one line): another tab's last save is in by then.
    addRunDependency('rollhouse-saves');
    Module.rollhouseTabs.whenThisTabPlays(() => Module.rollhouseStorage.open(savesRoot, tell, () => {
      // A test may lay out a save before the game reads it.
      if (typeof window.rollhouseBeforeStart === 'function')
        window.rollhouseBeforeStart(FS, savesRoot + '/rollhouse');
      removeRunDependency('rollhouse-saves');
    }));
  });

  // The program returns before its run only to stop at a bad flag or bad data: its one line, as the
  // desktop prints it, goes over the page instead of a black canvas.
  Module.postRun = [].concat(Module.postRun || [], function () {
    if (Module.rollhouseRunStarted)
      return;
    showStop(lastError || 'Rollhouse stopped before it could start.');
    Module.rollhouseProgramEnded = true;
  });

  // Taking the progress along: the save downloaded as a file, and a file chosen in a picker handed to the game, which
  // checks it, keeps the save it replaces beside it and loads it (ProgressTransfer.web.cpp).
  const chosenFolder = '/tmp/rollhouse-import';
  const picker = () => {
    let input = document.getElementById('import-progress');
    if (input)
      return input;
    input = document.createElement('input');
    input.type = 'file';
    input.id = 'import-progress';
    input.accept = '.json,application/json';
    input.style.display = 'none';
    input.addEventListener('change', () => {
      const file = input.files && input.files[0];
      input.value = '';
      if (!file)
        return;
      file.text().then(text => {
        FS.mkdirTree(chosenFolder);
        // The file's own name, which the game's line names; a slash would make it a path.
        FS.writeFile(chosenFolder + '/' + (file.name.replace(/\//g, '_') || 'chosen.json'), text);
        Module._rollhouse_import_progress();
      }, error => console.warn('rollhouse: could not read ' + file.name + ': ' + error));
    });
    document.body.appendChild(input);
    return input;
  };
  Module.rollhouseTransfer = {
    download: (text, name) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'application/json'}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    },
    pick: () => picker().click(),
  };
  // The test of a page may hand a file in without a gesture; the picker is there from the start.
  if (document.readyState === 'loading')
    document.addEventListener('DOMContentLoaded', picker);
  else
    picker();

  // Browsers hold a page's sound until the player touches it. SDL resumes its audio context on a key, a
  // mouse button or a touch going down; a phone may grant the sound only as the finger lifts, so every
  // gesture tries again until the context runs.
  const resumeSound = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended')
      context.resume();
  };
  for (const gesture of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
    document.addEventListener(gesture, resumeSound, true);
})();
