// The page as a native game's screen: it stays awake while the game is in front, keeps the browser's own
// gestures out of it, stops its sound while hidden, and takes the phone's back button as a close of the open
// menu, or as leaving.
(function () {
  // --- The screen stays awake while the page shows; the browser lets the lock go whenever the page hides,
  // so it is asked for again each time the page comes back.
  let wakeLock = null;
  const keepAwake = () => {
    if (wakeLock || document.visibilityState !== 'visible' || !navigator.wakeLock || Module.rollhouseStoppedForAnotherTab)
      return;
    wakeLock = 'asking';
    navigator.wakeLock.request('screen').then(sentinel => {
      wakeLock = sentinel;
      Module.rollhouseAwake = true;
      sentinel.addEventListener('release', () => {
        wakeLock = null;
        Module.rollhouseAwake = false;
      });
      if (document.visibilityState !== 'visible')
        sentinel.release();
    }, error => {
      wakeLock = null;
      console.log('rollhouse: the screen may dim: ' + error);
    });
  };
  const letTheScreenSleep = () => {
    if (wakeLock && wakeLock !== 'asking')
      wakeLock.release();
  };

  // --- The sound stops with the page hidden and comes back with it, if it was playing.
  let soundHeld = false;
  const holdSound = hidden => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context)
      return;
    if (hidden && context.state === 'running') {
      soundHeld = true;
      context.suspend();
    } else if (!hidden && soundHeld && !Module.rollhouseStoppedForAnotherTab) {
      soundHeld = false;
      context.resume();
    }
  };

  document.addEventListener('visibilitychange', () => {
    const hidden = document.visibilityState !== 'visible';
    holdSound(hidden);
    if (hidden)
      letTheScreenSleep();
    else if (Module.rollhouseRunStarted)
      keepAwake();
  });

  // --- No browser gesture reaches the page: the style sheet stops scrolling, zooming and selecting; these stop
  // what a style cannot (Safari's pinch, a double tap's zoom, the long-press menu, a selection).
  const refuse = event => event.preventDefault();
  for (const gesture of ['gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart', 'dragstart'])
    document.addEventListener(gesture, refuse, {passive: false});
  document.addEventListener('touchmove', event => {
    if (event.touches.length > 1)
      event.preventDefault();
  }, {passive: false});

  // --- The back button. A history entry of the game's own, made at the player's first touch (a browser skips
  // entries made without one), takes the first back: a menu that is open closes and the entry is made again;
  // otherwise the page goes back as a page does, and saves as it leaves.
  let entryMade = false;
  const makeEntry = () => {
    if (entryMade || !Module.rollhouseRunStarted || Module.rollhouseStoppedForAnotherTab)
      return;
    entryMade = true;
    history.pushState({rollhouse: 'playing'}, '');
  };
  document.addEventListener('pointerup', makeEntry, true);
  document.addEventListener('touchend', makeEntry, true);
  window.addEventListener('popstate', () => {
    if (!entryMade)
      return;
    entryMade = false;
    if (Module.rollhouseRunStarted && !Module.rollhouseProgramEnded && !Module.rollhouseStoppedForAnotherTab
        && Module._rollhouse_close_menu && Module._rollhouse_close_menu()) {
      entryMade = true;
      history.pushState({rollhouse: 'playing'}, '');
      return;
    }
    // Leaving saves, as every leaving of the page does.
    history.back();
  });

  Module.rollhouseScreen = {keepAwake: keepAwake};
})();
