// The list's own transient state.
export const listState = {
  confirmDeleteId: null, // the layout-screen card that shows the delete question
  delPopOpen: false, // the delete pop-up of the tools row is open
};
