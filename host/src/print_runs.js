// The print sheet's sections in runs of one orientation. The web engine lays out a whole
// print job with its first sheet's width, so a landscape sheet after a portrait one would be
// shrunk into a portrait width; each run is printed as a job of its own and the documents
// joined. Called with a run's index, this shows only that run's sections (every section for
// -1) and gives the number of runs.
(function (run) {
  const sections = [...document.querySelectorAll('#printSheet > .pg')];
  let runs = 0;
  let landscape = null;
  let lastShown = null;
  for (const section of sections) {
    const land = section.classList.contains('pg-land');
    if (land !== landscape) {
      runs += 1;
      landscape = land;
    }
    const shown = run < 0 || runs - 1 === run;
    section.style.display = shown ? '' : 'none';
    section.style.breakAfter = '';
    if (shown) lastShown = section;
  }
  // A run's last section ends the job: no break to an empty sheet after it.
  if (run >= 0 && lastShown) lastShown.style.breakAfter = 'auto';
  return runs;
})
