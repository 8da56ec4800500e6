// The wizard's working state and the catalogue in memory, module-level in the wizard's scope.
export const wizard = {
  step: 'group', // 'group', 'catalog' or 'form'
  currentGroup: null,
  editingMaterialId: null,
  pickedMaterialId: null, // kept when the wizard closes and opens again
  confirmDeleteId: null,
  confirmRestore: false,
  currentMaker: 'gl',
  catalog: {},
};
