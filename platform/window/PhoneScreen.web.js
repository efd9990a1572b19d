// The page as a native game's screen: it stays awake while the game is in front, keeps the browser's own
// gestures out of it, stops its sound while hidden, tells the game where a notch hides the screen, asks for a
// phone turned sideways to be turned upright, and takes the phone's back button as a close of the open menu, or
// as leaving.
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
  let turned = false; // a phone held sideways, whose game waits behind the card that asks to turn it
  const holdSound = hidden => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context)
      return;
    if (hidden && context.state === 'running') {
      soundHeld = true;
      context.suspend();
    } else if (!hidden && soundHeld && !Module.rollhouseStoppedForAnotherTab && !turned) {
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

  // --- The notch, the rounded corners and the bar that goes home: the style sheet's env() insets, read off an
  // element padded by them, as far as each reaches over the canvas (CSS pixels: top, right, bottom, left). The game
  // keeps its bars and cards clear of them and draws its world under them.
  const canvasInsets = () => {
    const probe = document.getElementById('insets');
    const canvas = document.getElementById('canvas');
    if (!probe || !canvas)
      return [0, 0, 0, 0];
    const style = getComputedStyle(probe);
    const box = canvas.getBoundingClientRect();
    const over = (inset, gap) => Math.max(0, (parseFloat(inset) || 0) - gap);
    return [over(style.paddingTop, box.top), over(style.paddingRight, window.innerWidth - box.right),
            over(style.paddingBottom, window.innerHeight - box.bottom), over(style.paddingLeft, box.left)];
  };

  // --- A phone turned sideways would show the portrait game as a narrow strip at a third of its size: a card
  // asks to turn it upright, and the game waits behind it as when the page is hidden (saved, silent, no frames),
  // and plays on when the phone is upright again. A phone is a touch screen whose shorter side is small; a desktop
  // browser's wide window, or a tablet's, keeps the portrait game between bars.
  const isPhone = () => matchMedia('(pointer: coarse)').matches && Math.min(screen.width, screen.height) <= 600;
  // The other way, kept for comparing pictures: the game stretched over the wide screen as on a wide desktop window.
  const spreadsWide = () => window.rollhouseLandscape === 'wide';
  const hold = () => {
    if (Module.rollhouseStoppedForAnotherTab || Module.rollhouseProgramEnded || !Module.pauseMainLoop)
      return;
    // The focus loss saves, as a hidden page's does.
    window.dispatchEvent(new FocusEvent('blur'));
    Module.pauseMainLoop();
    holdSound(true);
    Module.rollhouseHeldTurned = true;
  };
  const letGo = () => {
    if (!Module.rollhouseHeldTurned)
      return;
    Module.rollhouseHeldTurned = false;
    if (Module.rollhouseStoppedForAnotherTab || Module.rollhouseProgramEnded)
      return;
    Module.resumeMainLoop();
    if (document.hasFocus())
      window.dispatchEvent(new FocusEvent('focus'));
    holdSound(document.visibilityState !== 'visible');
  };
  const fit = () => {
    const sideways = isPhone() && window.innerWidth > window.innerHeight;
    document.documentElement.classList.toggle('wide-phone', sideways && spreadsWide());
    turned = sideways && !spreadsWide();
    const card = document.getElementById('turn');
    if (card)
      card.style.display = turned ? '' : 'none';
    if (turned && !Module.rollhouseHeldTurned && Module.rollhouseRunStarted)
      hold();
    else if (!turned)
      letGo();
    Module.rollhouseScreen.canvasInsets = canvasInsets();
  };
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (screen.orientation)
    screen.orientation.addEventListener('change', fit);
  // A game that starts on a phone held sideways waits from its first frame on.
  const previousPostMainLoop = Module.postMainLoop;
  Module.postMainLoop = function () {
    if (turned && !Module.rollhouseHeldTurned)
      hold();
    if (previousPostMainLoop)
      previousPostMainLoop();
  };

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

  Module.rollhouseScreen = {keepAwake: keepAwake, canvasInsets: [0, 0, 0, 0]};
  fit();
})();
