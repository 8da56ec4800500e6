// The one rule for the letter of a Ctrl shortcut: the typed Latin letter wherever the layout
// puts it, else the Latin letter of the key's position.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { shortcutLetter } from '../src/base/shortcut.js';

const ctrl = (key, code, more = {}) => ({ key, code, ctrlKey: true, metaKey: false, altKey: false, shiftKey: false, ...more });

test('a shortcut is the typed Latin letter, else the letter of its position', () => {
  const cases = [
    ['Ctrl+Z in the Latin layout', ctrl('z', 'KeyZ'), 'z'],
    ['Ctrl+Shift+Z types a capital', ctrl('Z', 'KeyZ', { shiftKey: true }), 'z'],
    ['Ctrl+Я in the Russian layout', ctrl('я', 'KeyZ'), 'z'],
    ['Ctrl+Shift+Я', ctrl('Я', 'KeyZ', { shiftKey: true }), 'z'],
    ['Ctrl+Н in the Russian layout', ctrl('н', 'KeyY'), 'y'],
    ['Ctrl+Ы in the Russian layout', ctrl('ы', 'KeyS'), 's'],
    ['Meta stands for Ctrl', ctrl('щ', 'KeyO', { ctrlKey: false, metaKey: true }), 'o'],
    // A Latin layout with other places: the letter typed wins over the position.
    ['"z" on the key of Y (German layout)', ctrl('z', 'KeyY'), 'z'],
    ['"y" on the key of Z (German layout)', ctrl('y', 'KeyZ'), 'y'],
    ['"s" on the key of ";" (Dvorak)', ctrl('s', 'Semicolon'), 's'],
    ['"l" on the key of P (Dvorak)', ctrl('l', 'KeyP'), 'l'],
    // A key that types no Latin letter and has no letter position is no letter shortcut.
    ['"ж" on the key of ";"', ctrl('ж', 'Semicolon'), null],
    ['Ctrl+Enter', ctrl('Enter', 'Enter'), null],
    ['a key without a position', ctrl('я', ''), null],
    ['without Ctrl', ctrl('я', 'KeyZ', { ctrlKey: false }), null],
    ['AltGr (Ctrl with Alt) types a character', ctrl('ż', 'KeyZ', { altKey: true }), null],
  ];
  for (const [name, event, letter] of cases) assert.equal(shortcutLetter(event), letter, name);
});
