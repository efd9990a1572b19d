// One playing tab for the whole site: a tab plays only while it holds the site's lock (the Web Locks API, or a
// BroadcastChannel roll call where a browser lacks locks). Another tab shows a card with a button to play
// there instead, which asks the playing tab to save and stop; it reads the save only once that is done. A
// browser with neither still plays in every tab, and the storage's own count keeps a tab from saving over a
// newer save.
(function () {
  const lockName = 'rollhouse-playing-tab';
  const channelName = 'rollhouse-tabs';
  // How long a tab waits for a playing tab to answer its roll call, where there are no locks.
  const rollCallMs = 400;
  // How often and how far apart a tab asks again for a lock that the page it reloads may still hold.
  const reloadTries = 3;
  const reloadWaitMs = 150;
  // How long a stopping tab waits for its last save to reach the storage before it lets go all the same.
  const longestSaveMs = 5000;

  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(channelName) : null;
  // Locks serve only beside the channel that asks the playing tab to stop.
  const locks = channel && navigator.locks && typeof navigator.locks.request === 'function' ? navigator.locks : null;
  let playing = false;
  let letGo = () => {};

  // The card over the page, with its one line and its button; null hides it.
  function showCard(line, onPlayHere) {
    const card = document.getElementById('elsewhere');
    if (!card)
      return;
    card.style.display = line ? '' : 'none';
    document.getElementById('elsewhere-line').textContent = line || '';
    const button = document.getElementById('play-here');
    button.disabled = false;
    button.onclick = () => {
      button.disabled = true;
      onPlayHere();
    };
    const status = document.getElementById('status');
    if (status && line)
      status.style.display = 'none';
  }

  // This tab gives the game to another: the focus loss saves as when the page is hidden, and once that save is
  // in the storage, nothing of this tab runs or saves any more.
  function stopPlaying() {
    if (!playing)
      return;
    playing = false;
    if (Module.rollhouseRunStarted)
      window.dispatchEvent(new FocusEvent('blur'));
    const began = performance.now();
    const done = () => {
      if (Module.rollhouseSavesInFlight && performance.now() - began < longestSaveMs)
        return setTimeout(done, 20);
      Module.rollhouseStorage.stop();
      if (Module.pauseMainLoop)
        Module.pauseMainLoop();
      const context = Module.SDL2 && Module.SDL2.audioContext;
      if (context && context.state === 'running')
        context.suspend();
      Module.rollhouseStoppedForAnotherTab = true;
      // Its own button takes the game back: once the other tab has stopped, this page starts again and plays.
      showCard('Rollhouse is playing in another tab', () => playHere(() => window.location.reload()));
      if (channel)
        channel.postMessage('stopped');
      letGo();
    };
    done();
  }

  if (channel) {
    channel.onmessage = event => {
      if (event.data === 'who-plays' && playing && !locks)
        channel.postMessage('playing');
      else if (event.data === 'play-here')
        stopPlaying();
    };
  }

  function play(then) {
    playing = true;
    showCard(null);
    then();
  }

  // Waits for the lock (with `wait`) or takes it only if free; `then` runs once this tab plays. A reload finds
  // the lock of the page it replaces for a moment, so a refusal is asked again a few times first.
  function takeLock(wait, then, refused, triesLeft) {
    const tries = triesLeft === undefined ? reloadTries : triesLeft;
    locks.request(lockName, wait ? {} : {ifAvailable: true}, lock => {
      if (!lock)
        return tries > 0 ? setTimeout(() => takeLock(false, then, refused, tries - 1), reloadWaitMs) : refused();
      return new Promise(release => {
        letGo = release;
        play(then);
      });
    });
  }

  // Where there are no locks: a tab that answers the roll call plays; until one says it has stopped, none.
  function rollCall(then, refused) {
    let answered = false;
    const listen = event => {
      if (event.data === 'playing')
        answered = true;
    };
    channel.addEventListener('message', listen);
    channel.postMessage('who-plays');
    setTimeout(() => {
      channel.removeEventListener('message', listen);
      if (answered)
        return refused();
      play(then);
    }, rollCallMs);
  }

  // Where there are no locks: plays once the playing tab says it has stopped, or once it would have.
  function afterTheOtherStops(then) {
    let started = false;
    const start = () => {
      if (started)
        return;
      started = true;
      channel.removeEventListener('message', listen);
      play(then);
    };
    const listen = event => {
      if (event.data === 'stopped')
        start();
    };
    channel.addEventListener('message', listen);
    setTimeout(start, longestSaveMs + rollCallMs);
  }

  // Asks the playing tab to save and stop, and calls `then` once it has.
  function playHere(then) {
    if (channel)
      channel.postMessage('play-here');
    if (locks)
      takeLock(true, then);
    else
      afterTheOtherStops(then);
  }

  // Calls `then` once this tab may play; until then the page shows the card of a game open in another tab.
  function whenThisTabPlays(then) {
    if (!locks && !channel)
      return then();
    const askToPlayHere = () => {
      showCard('Rollhouse is open in another tab', () => playHere(then));
    };
    if (locks)
      takeLock(false, then, askToPlayHere);
    else
      rollCall(then, askToPlayHere);
  }

  Module.rollhouseTabs = {whenThisTabPlays: whenThisTabPlays};
})();
