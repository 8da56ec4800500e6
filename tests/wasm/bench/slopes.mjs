// The three slopes of a typical order that the wasm benchmarks time (the same as the native
// ones in core/bench/bench_slopes.hpp), each with its material from the factory catalogue.
const ring = (...xy) => xy.map(([x, y]) => ({ x, y }));

const factoryMaterial = (core, groupKey, id) => {
  const material = core.factoryCatalog()[groupKey].find((record) => record.id === id);
  if (!material) throw new Error(`no factory material ${id}`);
  return material;
};

export const benchSlopes = (core) => [
  {
    name: 'roof trapezoid with two openings, gl-mt-01',
    skat: {
      id: 1,
      color: '#d6a24c',
      points: ring([0, 0], [12, 0], [9, 8], [3, 8]),
      holes: [
        { label: 'b', points: ring([2, 2], [3, 2], [3, 3], [2, 3]) },
        { label: 'c', points: ring([7, 4], [8.2, 4], [8.2, 5.5], [7, 5.5]) },
      ],
    },
    material: factoryMaterial(core, 'metallocherepitsa', 'gl-mt-01'),
    groupKey: 'metallocherepitsa',
  },
  {
    name: 'gable triangle, gl-p-01',
    skat: { id: 1, color: '#d6a24c', points: ring([0, 0], [30, 0], [15, 12]) },
    material: factoryMaterial(core, 'profnastil', 'gl-p-01'),
    groupKey: 'profnastil',
  },
  {
    name: 'facade 60 x 9, gl-s-01 horizontal',
    skat: { id: 1, color: '#d6a24c', points: ring([0, 0], [60, 0], [60, 9], [0, 9]) },
    material: factoryMaterial(core, 'siding', 'gl-s-01'),
    groupKey: 'siding',
  },
];
