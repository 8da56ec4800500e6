// The sheet panel's own state: the open tab and the two steps, which last for the whole
// run of the page, across slopes, sets and visits to the layout screen.
export const panel = {
  panelMode: 'all', // or 'sel': sheets can be picked only there
  stepAll: 0.1, // metres, the whole-layout shifts and the row height outside metal tile
  stepSel: 0.1, // metres, the edge moves of the picked sheets
};
